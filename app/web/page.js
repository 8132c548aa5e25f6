// The page around the game: the data folder in IndexedDB, the back gesture as the game's
// back key, sound and full screen from a tap, the share sheet, and the run's options from the
// address (the same as the game's command line, for tests: ?scene=Level_1&input=script.json
// &repeatable&frames=900&dump&screenshot; and holdAfter=N, which stops the frames after
// frame N until Module.vornholdRelease(), so that an event sent meanwhile lands on frame N+1).
'use strict';

(function () {
  const DATA_FOLDER = '/vornhold';
  const INPUT_FILE = '/tmp/input.json';
  const DUMP_FILE = '/tmp/dump.json';
  const SCREENSHOT_FILE = '/tmp/screenshot.png';
  const params = new URLSearchParams(location.search);
  const holdAfter = Number(params.get('holdAfter')) || 0;
  const canvas = document.getElementById('canvas');

  function gameArguments() {
    const args = ['--data-dir', DATA_FOLDER];
    if (params.has('repeatable')) args.push('--repeatable');
    for (const name of ['scene', 'frames', 'clock']) {
      if (params.get(name)) args.push('--' + name, params.get(name));
    }
    if (params.get('input')) args.push('--input', INPUT_FILE);
    if (params.has('dump')) args.push('--dump', DUMP_FILE);
    if (params.has('screenshot')) args.push('--screenshot', SCREENSHOT_FILE);
    return args;
  }

  // IndexedDB writes one transaction per sync; a change made while one runs waits for it.
  let syncing = false;
  let syncAgain = false;
  function persist() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (error) => {
      syncing = false;
      if (error) console.warn('Saving the data folder failed: ' + error);
      window.vornholdSaves = (window.vornholdSaves || 0) + 1;
      if (syncAgain) {
        syncAgain = false;
        persist();
      }
    });
  }

  function restoreDataFolder() {
    FS.mkdir(DATA_FOLDER);
    FS.mount(IDBFS, {}, DATA_FOLDER);
    Module.addRunDependency('data-folder');
    FS.syncfs(true, (error) => {
      if (error) console.warn('The saved data folder cannot be read: ' + error);
      Module.removeRunDependency('data-folder');
    });
  }

  function fetchInputScript() {
    const address = params.get('input');
    if (!address) return;
    Module.addRunDependency('input-script');
    fetch(address)
      .then((response) => (response.ok ? response.text() : Promise.reject(response.status)))
      .then((text) => FS.writeFile(INPUT_FILE, text))
      .catch((error) => console.warn('Input script ' + address + ' not read: ' + error))
      .finally(() => Module.removeRunDependency('input-script'));
  }

  function share(pictureFile, text) {
    let files = [];
    if (pictureFile) {
      const bytes = FS.readFile(pictureFile);
      const name = pictureFile.split('/').pop();
      files = [new File([bytes], name, { type: 'image/png' })];
    }
    if (navigator.share && (!files.length || (navigator.canShare && navigator.canShare({ files })))) {
      navigator.share({ text, files }).catch(() => {});
      return;
    }
    if (files.length) {
      const link = document.createElement('a');
      link.href = URL.createObjectURL(files[0]);
      link.download = files[0].name;
      link.click();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }
    if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {});
  }

  // The back gesture leaves a page; one entry of our own is always there for it to take.
  function keepBackInGame() {
    history.pushState({ vornhold: true }, '');
    window.addEventListener('popstate', () => {
      history.pushState({ vornhold: true }, '');
      if (Module._vornhold_back) Module._vornhold_back();
    });
  }

  // Browsers start sound and allow full screen only from a tap (a touch's end) or a key.
  // SDL resumes its sound at a touch's start, which phones do not count.
  function onFirstTaps() {
    const tapped = () => {
      const audio = window.Module.SDL2 && window.Module.SDL2.audioContext;
      if (audio && audio.state === 'suspended') audio.resume();
      const root = document.documentElement;
      if (!document.fullscreenElement && root.requestFullscreen && matchMedia('(pointer: coarse)').matches) {
        root.requestFullscreen({ navigationUI: 'hide' })
          .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
          .catch(() => {});
      }
    };
    for (const event of ['pointerup', 'touchend', 'keydown']) window.addEventListener(event, tapped, true);
  }

  // Moments of the start in the browser's own timeline (performance marks, read by
  // tools/web/load_time.mjs): the runtime ready to call main, the first frame, the main menu.
  const mark = (name) => performance.mark('vornhold-' + name);
  // The browser's slow first steps, taken while the game downloads instead of on its way
  // to the first frame: the canvas's WebGL context, with the attributes SDL's renderer asks
  // for (a canvas gives a second request for the same kind of context this one), and the
  // audio context, which SDL's sound takes when it finds one.
  function warmUp() {
    canvas.getContext('webgl', { alpha: false, antialias: false, depth: true, stencil: false });
    const Audio = window.AudioContext || window.webkitAudioContext;
    try {
      if (Audio) window.Module.SDL2 = { audioContext: new Audio() };
    } catch (error) {
      console.warn('No audio context yet: ' + error);  // SDL tries again itself
    }
  }

  const progress = document.getElementById('progress');
  window.vornholdLog = [];
  window.Module = {
    canvas,
    arguments: gameArguments(),
    preRun: [restoreDataFolder, fetchInputScript],
    vornholdPersist: persist,
    vornholdShare: share,
    vornholdEnded: (code) => {
      window.vornholdExitCode = code;
      if (params.has('frames')) return;  // a test's run, whose last frame stays in view
      const ended = document.getElementById('ended');
      ended.style.display = 'flex';
      ended.addEventListener('click', () => location.reload());
    },
    print: (line) => {
      window.vornholdLog.push(line);
      console.log(line);
    },
    printErr: (line) => {
      if (line.includes('Main menu ready')) mark('menu-ready');
      window.vornholdLog.push(line);
      console.warn(line);
    },
    setStatus: (text) => {
      const m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text);
      if (m) {
        progress.max = Number(m[2]);
        progress.value = Number(m[1]);
      }
    },
    onRuntimeInitialized: () => {
      mark('runtime-ready');
      document.getElementById('loading').style.display = 'none';
      canvas.focus();
    },
    // Each frame's work in ms: the game's own (input, physics, behaviours, animation, the
    // draw list) and the drawing (WebGL calls, which wait for the GPU when it falls behind).
    vornholdFrameTimes: [],
    vornholdFrameDone: (start, end) => {
      if (holdAfter && window.Module.vornholdFrame === holdAfter) window.Module.vornholdHeld = true;
      const times = window.Module.vornholdFrameTimes;
      const updated = window.Module.vornholdUpdated;
      if (!times.length) mark('first-frame');
      if (times.length < 100000 && updated >= start) times.push({ start, update: updated - start, draw: end - updated });
    },
    vornholdRelease: () => {
      window.Module.vornholdHeld = false;
    },
    // Read by tests: the files a run with dump or screenshot leaves behind.
    readDump: () => FS.readFile(DUMP_FILE, { encoding: 'utf8' }),
    readScreenshot: () => FS.readFile(SCREENSHOT_FILE),
  };
  warmUp();
  keepBackInGame();
  onFirstTaps();
})();
