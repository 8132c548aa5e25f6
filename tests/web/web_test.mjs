// The web build in headless Chromium, as a player on a phone would meet it: the page reaches
// the main menu; back, another shape and an upright phone; a throw by touch wins Level_1;
// after a reload level 2 is open and the coin stays collected; a frame matches the desktop
// build's headless screenshot of the same frame. The download's compressed size is checked
// against its budget; load to the main menu and a busy level frame's own work are measured
// and printed, and so is the time each step of the test took.
// Usage: node tests/web/web_test.mjs SITE_DIR DESKTOP_BINARY OUT_DIR (from the source folder)
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { startChromium } from '../../tools/web/chromium.mjs';
import { startServer } from '../../tools/web/serve.mjs';

const [siteDir, desktop, outDir] = process.argv.slice(2).map((p) => resolve(p));
// playwright-core is installed beside the web build (tools/web/setup.sh).
const require = createRequire(join(siteDir, '..', '..', 'node', 'package.json'));
const { chromium } = require('playwright-core');
const SCENARIOS = resolve('tests/scenarios');
const THROW_SCRIPT = 'level1_hit.json';
const PHONE = { width: 780, height: 360, deviceScaleFactor: 3 };  // 2340x1080, 19.5:9
// A desktop browser's window. The software GPU's drawing time grows with its pixels, so the
// frame timing runs small; the picture compared stays at the desktop's size, where text and
// edges weigh less in the difference (at 640x360 1.7% of its pixels differ, at 1280x720 0.8%).
const DESK = { width: 1280, height: 720 };
const TIMED_DESK = { width: 640, height: 360 };
const WON_AT = 800;           // the frame by which the scripted throw has won Level_1
const SELECTION_SHOWN = 340;  // the level selection in view after level_selection.json's click
const LEVEL_SHOWN = 300;      // Level_1 loaded and in view, the loading scene gone
const TIMED_FRAMES = 480;     // on the real clock; the second half is measured

rmSync(outDir, { recursive: true, force: true });
mkdirSync(outDir, { recursive: true });
let failures = 0;
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
}
// Times depend on the machine and its load: they are reported against their budget, and
// fail nothing.
function measured(within, what, detail) {
  console.log(`${within ? 'time' : 'SLOW'} ${what}: ${detail}`);
}
let stepStarted = Date.now();
function stepDone(what) {
  const now = Date.now();
  console.log(`     (${what}: ${((now - stepStarted) / 1000).toFixed(1)} s)`);
  stepStarted = now;
}

// --- The dump: find components and objects as the scenario tests do.
function* objects(dump) {
  function* walk(object, path) {
    const here = path ? `${path}/${object.name}` : object.name;
    yield [here, object];
    for (const child of object.children || []) yield* walk(child, here);
  }
  for (const scene of dump.scenes) for (const o of scene.objects) yield* walk(o, '');
}
function component(dump, type) {
  for (const [path, o] of objects(dump)) {
    const c = (o.components || []).find((x) => x.type === type);
    if (c) return { path, object: o, component: c };
  }
  return null;
}
function object(dump, wanted) {
  for (const [path, o] of objects(dump)) if (path === wanted) return o;
  return null;
}

// The desktop's headless run of the same frames, for the touch point and the screenshot.
function desktopRun(args) {
  const data = join(outDir, 'desktop-data-' + Math.random().toString(36).slice(2));
  execFileSync(desktop, ['--headless', '--data-dir', data, ...args], { stdio: ['ignore', 'ignore', 'pipe'] });
  rmSync(data, { recursive: true, force: true });
}

const server = await startServer({ '/': siteDir, '/scenarios/': SCENARIOS, '/web/': resolve('tests/web'), '/out/': outDir });
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await startChromium(chromium);

async function openPage(context, query) {
  const page = await context.newPage();
  page.on('pageerror', (error) => console.log('page error: ' + error.message));
  await page.goto(`${origin}/?${query}`);
  return { page };
}
const frameOf = (page) => page.evaluate(() => window.Module.vornholdFrame || 0);
async function waitForFrame(page, frame) {
  await page.waitForFunction((n) => (window.Module.vornholdFrame || 0) >= n, frame, { timeout: 120000, polling: 10 });
}
async function waitForEnd(page) {
  await page.waitForFunction(() => window.vornholdExitCode !== undefined, null, { timeout: 180000 });
  return page.evaluate(() => window.vornholdExitCode);
}
const readDump = async (page) => JSON.parse(await page.evaluate(() => window.Module.readDump()));
async function shot(page, name) {
  await page.screenshot({ path: join(outDir, name) });
  console.log(`     screenshot ${join(outDir, name)}`);
}

try {
  // --- Budgets: the download, compressed as the server sends it.
  let download = 0;
  for (const file of readdirSync(siteDir)) download += await server.compressedSize(join(siteDir, file));
  check(download <= 25 * 1024 * 1024, 'download within 25 MB compressed', `${(download / 1048576).toFixed(1)} MB`);

  // --- A phone held sideways: the main menu, and its load time with the real clock.
  const newPhone = (deviceScaleFactor) => browser.newContext({ viewport: { width: PHONE.width, height: PHONE.height },
    deviceScaleFactor, isMobile: true, hasTouch: true });
  const canvasSize = (page) => page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height].join('x'));
  // A few frames on, for what the last event changed to be drawn.
  const framesLater = async (page, frames) => waitForFrame(page, (await frameOf(page)) + frames);
  {
    const first = await newPhone(PHONE.deviceScaleFactor);
    const { page } = await openPage(first, '');
    // From the page's navigation to the game's line, on the page's own clock (app/web/page.js
    // marks it).
    const menuReady = () => performance.getEntriesByName('vornhold-menu-ready')[0]?.startTime;
    await page.waitForFunction(menuReady, null, { timeout: 60000 });
    const loadMs = Math.round(await page.evaluate(menuReady));
    measured(loadMs <= 3000, 'load to the interactive main menu at 2340x1080 (budget 3 s)', `${loadMs} ms`);
    await framesLater(page, 3);
    await shot(page, 'phone-main-menu.png');
    const size = await canvasSize(page);
    check(size === '2340x1080', 'canvas at the phone\'s pixels', size);
    // The back gesture stays in the game: it is the back key there.
    const address = page.url();
    await page.goBack();
    check(page.url() === address, 'the back gesture stays on the page');
    await framesLater(page, 3);
    await shot(page, 'phone-back.png');
    // Another shape re-lays out the canvas; held upright the page asks to turn the phone.
    await page.setViewportSize({ width: 480, height: 360 });
    const narrow = await page.waitForFunction(() => document.getElementById('canvas').width === 1440, null, { timeout: 10000 })
      .then(() => canvasSize(page), () => canvasSize(page));
    check(narrow === '1440x1080', 'a 4:3 screen gets a 4:3 canvas', narrow);
    await framesLater(page, 3);
    await shot(page, 'phone-4x3.png');
    await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
    const turn = await page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display === 'flex', null, { timeout: 10000 })
      .then(() => 'flex', () => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display));
    check(turn === 'flex', 'held upright, the page asks to turn the phone', turn);
    await shot(page, 'phone-upright.png');
    await first.close();
  }
  stepDone('the main menu on a phone');

  // A fresh data folder from here on, with the clock of repeatable runs. The phone's shape
  // at a third of its pixels: the software GPU's drawing time grows with them, and the
  // touch is placed in the page's own units.
  const phone = await newPhone(1);

  // --- Level_1 won by a touch: pressed where the desktop's script throws from.
  const script = JSON.parse(readFileSync(join(SCENARIOS, THROW_SCRIPT), 'utf8'));
  const throwFrame = script[0].frame;
  const [dx, dy] = script[0].throw;
  writeFileSync(join(outDir, 'phone-size.json'), JSON.stringify([{ frame: 1, resize: [PHONE.width, PHONE.height] }]));
  desktopRun(['--scene', 'Level_1', '--frames', String(throwFrame), '--input', join(outDir, 'phone-size.json'),
              '--dump', join(outDir, 'desktop-aim.json')]);
  const aim = JSON.parse(readFileSync(join(outDir, 'desktop-aim.json'), 'utf8'));
  const camera = component(aim, 'Camera');
  const spear = object(aim, 'SpearManager/Spear');
  const size = camera.component.orthographicSize;
  const aspect = PHONE.width / PHONE.height;
  const [cx, cy] = camera.object.worldPosition;
  const [sx, sy] = spear.worldPosition;
  const touch = { x: (0.5 + (sx + dx - cx) / (2 * size * aspect)) * PHONE.width,
                  y: (0.5 - (sy + dy - cy) / (2 * size)) * PHONE.height };
  {
    // The frames stop before the script's frame, and that frame takes the touch.
    const { page } = await openPage(phone, `repeatable&scene=Level_1&frames=${WON_AT + 100}&dump&holdAfter=${throwFrame - 1}`);
    const cdp = await phone.newCDPSession(page);
    await waitForFrame(page, throwFrame - 1);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: touch.x, y: touch.y, id: 1 }] });
    const pressed = (await frameOf(page)) + 1;
    await page.evaluate(() => window.Module.vornholdRelease());
    await waitForFrame(page, pressed + 10);
    await shot(page, 'phone-level1-aiming.png');
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    // Pictures are taken while frames run: a canvas whose game has ended shows nothing.
    await waitForFrame(page, WON_AT);
    await shot(page, 'phone-level1-end-screen.png');
    const code = await waitForEnd(page);
    const dump = await readDump(page);
    const level = component(dump, 'LevelManager')?.component || {};
    check(code === 0 && level.gameOver && level.tries === 1 && level.score === 2100,
          'a touch throw wins Level_1 with the first try',
          `pressed at frame ${pressed} at (${touch.x.toFixed(0)}, ${touch.y.toFixed(0)}); score ${level.score}, tries ${level.tries}, over ${level.gameOver}`);
    await page.close();
  }
  stepDone('Level_1 won by touch');

  // --- A reload: level 2 open, level 3 locked, the coin of Level_1 gone for good.
  {
    const { page } = await openPage(phone, `repeatable&frames=${SELECTION_SHOWN + 100}&dump&input=/web/level_selection.json`);
    await waitForFrame(page, SELECTION_SHOWN);
    await shot(page, 'phone-reload-level-selection.png');
    await waitForEnd(page);
    const dump = await readDump(page);
    const stage = 'MainMenuManager/MainMenuUI/Levels/Holder/LevelSelection/Stage1/Levels';
    const open = [1, 2, 3].map((n) => object(dump, `${stage}/Level${n}/Info`)?.active);
    check(open.join() === 'true,true,false', 'after a reload levels 1 and 2 are open, 3 locked', open.join());
    await page.close();
  }
  {
    const { page } = await openPage(phone, `repeatable&scene=Level_1&frames=${LEVEL_SHOWN}&dump`);
    await waitForEnd(page);
    const dump = await readDump(page);
    const coins = [...objects(dump)].filter(([path]) => /(^|\/)Coin \(1\)$/.test(path));
    const level = component(dump, 'LevelManager')?.component || {};
    check(coins.length === 0 && level.completed, 'after a reload Level_1 is completed and its coin stays collected',
          `coins ${coins.length}, completed ${level.completed}`);
    await page.close();
  }
  await phone.close();
  stepDone('the reload');

  // --- The same frame as the desktop's headless screenshot, at the same size.
  {
    writeFileSync(join(outDir, 'desk-size.json'), JSON.stringify([{ frame: 1, resize: [DESK.width, DESK.height] }]));
    desktopRun(['--scene', 'Level_1', '--frames', String(LEVEL_SHOWN), '--input', join(outDir, 'desk-size.json'),
                '--screenshot', join(outDir, 'desktop-frame.png')]);
    const desk = await browser.newContext({ viewport: DESK, deviceScaleFactor: 1 });
    const { page } = await openPage(desk, `repeatable&scene=Level_1&frames=${LEVEL_SHOWN}&screenshot`);
    await waitForEnd(page);
    const png = await page.evaluate(() => Array.from(window.Module.readScreenshot()));
    writeFileSync(join(outDir, 'web-frame.png'), Buffer.from(png));
    const diff = await page.evaluate(async () => {
      const load = async (url) => createImageBitmap(await (await fetch(url)).blob());
      const [a, b] = await Promise.all([load('/out/web-frame.png'), load('/out/desktop-frame.png')]);
      if (a.width !== b.width || a.height !== b.height) return { size: `${a.width}x${a.height} vs ${b.width}x${b.height}` };
      const pixels = (image) => {
        const c = new OffscreenCanvas(image.width, image.height);
        const g = c.getContext('2d');
        g.drawImage(image, 0, 0);
        return g.getImageData(0, 0, image.width, image.height).data;
      };
      const pa = pixels(a), pb = pixels(b);
      let sum = 0, far = 0;
      for (let i = 0; i < pa.length; i += 4) {
        const d = (Math.abs(pa[i] - pb[i]) + Math.abs(pa[i + 1] - pb[i + 1]) + Math.abs(pa[i + 2] - pb[i + 2])) / 3;
        sum += d;
        if (d > 48) far++;
      }
      const n = pa.length / 4;
      return { mean: sum / n, far: far / n };
    });
    check(diff.mean !== undefined && diff.mean < 4 && diff.far < 0.02,
          `frame ${LEVEL_SHOWN} of Level_1 matches the desktop's screenshot`,
          diff.size || `mean difference ${diff.mean.toFixed(2)}/255, ${(100 * diff.far).toFixed(2)}% of pixels far off`);
    await desk.close();
  }
  stepDone('the frame beside the desktop\'s');

  // --- The busiest level's frames on the real clock: their own work, without compositing.
  {
    const real = await browser.newContext({ viewport: TIMED_DESK, deviceScaleFactor: 1 });
    const level = 'Level_30';
    const run = await openPage(real, `scene=${level}&frames=${TIMED_FRAMES}`);
    await waitForEnd(run.page);
    const times = await run.page.evaluate((n) => window.Module.vornholdFrameTimes.slice(-n), TIMED_FRAMES / 2);
    const stats = (key) => {
      const sorted = times.map((t) => t[key]).sort((x, y) => x - y);
      return { median: sorted[sorted.length >> 1], p95: sorted[Math.floor(sorted.length * 0.95)] };
    };
    const update = stats('update'), draw = stats('draw');
    measured(update.median <= 8, `${level}: a frame's own work (budget 8 ms)`,
          `game ${update.median.toFixed(2)} ms median (95th percentile ${update.p95.toFixed(2)}), ` +
          `drawing through the software GPU ${draw.median.toFixed(2)} ms (${draw.p95.toFixed(2)}), ` +
          `last ${times.length} frames at ${TIMED_DESK.width}x${TIMED_DESK.height}`);
    await real.close();
  }
  stepDone('a busy level on the real clock');
} finally {
  await browser.close();
  server.close();
}
console.log(failures ? `${failures} web check(s) failed` : 'web checks passed');
process.exit(failures ? 1 : 0);
