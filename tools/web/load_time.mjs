// How long the web build takes from opening the page to the interactive main menu, in
// headless Chromium from the local server, and where that time goes: the downloads, the
// runtime ready to call main, the first frame and the CPU time the browser's processes
// spent until it, then the frames before the menu (the game's own work, the drawing, and
// the waits between frames).
// Usage: node tools/web/load_time.mjs [SITE_DIR] [RUNS]   (from the source folder; after
// ./web.sh --build-only; SITE_DIR defaults to build/web/game/site, RUNS to 5)
// Every run is a fresh browser profile (nothing cached, an empty data folder); the server
// is warmed up first, so its one-time compression is not counted, and so is the browser
// (tools/web/chromium.mjs).
import { readFileSync, readdirSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';
import { startChromium } from './chromium.mjs';
import { startServer } from './serve.mjs';

const siteDir = resolve(process.argv[2] || 'build/web/game/site');
const runs = Number(process.argv[3] || 5);
const require = createRequire(join(siteDir, '..', '..', 'node', 'package.json'));
const { chromium } = require('playwright-core');

const SIZES = [
  { name: '1280x720', viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 },
  { name: '2340x1080', viewport: { width: 780, height: 360 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
];

const server = await startServer({ '/': siteDir });
const origin = `http://127.0.0.1:${server.address().port}`;
for (const file of ['', 'page.js', 'vornhold.js', 'vornhold.wasm', 'vornhold.data'])
  await fetch(`${origin}/${file}`, { headers: { 'Accept-Encoding': 'gzip' } }).then((r) => r.arrayBuffer());
const browser = await startChromium(chromium);

// Every console line with its moment, for the milestones the game logs.
function recordConsole() {
  window.vornholdConsole = [];
  for (const level of ['log', 'warn']) {
    const original = console[level];
    console[level] = (...args) => {
      window.vornholdConsole.push([performance.now(), args.join(' ')]);
      original.apply(console, args);
    };
  }
}

// The CPU time (ms) each kind of the browser's processes has used so far (Linux): on a
// machine of few cores they share it, and the page waits for the busiest.
function browserCpu() {
  const kinds = {};
  const parents = new Map();
  const stats = new Map();
  for (const pid of readdirSync('/proc').filter((name) => /^\d+$/.test(name))) {
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ');
      parents.set(pid, fields[1]);
      stats.set(pid, (Number(fields[11]) + Number(fields[12])) * 10);  // ticks of 10 ms
    } catch {}  // gone meanwhile
  }
  const ours = (pid) => {
    for (let p = parents.get(pid); p && p !== '0'; p = parents.get(p)) if (p === String(process.pid)) return true;
    return false;
  };
  for (const [pid, cpu] of stats) {
    if (!ours(pid)) continue;
    let kind = 'browser';
    try {
      const line = readFileSync(`/proc/${pid}/cmdline`, 'utf8');
      kind = /--utility-sub-type=network/.test(line) ? 'network' : (/--type=([a-z-]+)/.exec(line)?.[1] || 'browser');
    } catch {}
    kinds[kind] = (kinds[kind] || 0) + cpu;
  }
  return kinds;
}
const cpuSince = (before, after) =>
  ['renderer', 'gpu-process', 'browser', 'network'].map((k) => (after[k] || 0) - (before[k] || 0));

async function loadOnce(size) {
  const context = await browser.newContext({ viewport: size.viewport, deviceScaleFactor: size.deviceScaleFactor,
                                             isMobile: !!size.isMobile, hasTouch: !!size.hasTouch });
  await context.addInitScript(recordConsole);
  const page = await context.newPage();
  const cpuBefore = browserCpu();
  const started = Date.now();
  await page.goto(`${origin}/`);
  await page.waitForFunction(() => performance.getEntriesByName('vornhold-first-frame').length > 0, null,
                             { timeout: 60000, polling: 10 });
  const cpu = cpuSince(cpuBefore, browserCpu());
  await page.waitForFunction(() => performance.getEntriesByName('vornhold-menu-ready').length > 0, null,
                             { timeout: 60000, polling: 10 });
  const wall = Date.now() - started;
  const run = await page.evaluate(() => {
    const at = (name) => performance.getEntriesByName('vornhold-' + name)[0]?.startTime;
    const loaded = (file) => performance.getEntriesByType('resource').find((r) => r.name.endsWith('/' + file))?.responseEnd;
    const menu = at('menu-ready');
    const frames = window.Module.vornholdFrameTimes.filter((f) => f.start <= menu);
    return {
      js: loaded('vornhold.js'), wasm: loaded('vornhold.wasm'), data: loaded('vornhold.data'),
      runtime: at('runtime-ready'), firstFrame: at('first-frame'), menu, frames,
      log: window.vornholdConsole.filter(([t]) => t <= menu),
    };
  });
  await context.close();
  return { wall, cpu, ...run };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (v) => (v === undefined ? '-' : String(Math.round(v)));
const sum = (values) => values.reduce((a, b) => a + b, 0);

for (const size of SIZES) {
  console.log(`\n${size.name}, ${runs} runs (ms from opening the page)`);
  console.log('  menu  wall |  js wasm data runtime frame1 | cpu to frame1: renderer gpu browser network ' +
              '| frames update  draw  gaps | longest frames');
  const menus = [];
  let last;
  for (let i = 0; i < runs; i++) {
    const r = await loadOnce(size);
    menus.push(r.menu);
    last = r;
    const update = sum(r.frames.map((f) => f.update));
    const draw = sum(r.frames.map((f) => f.draw));
    const span = r.menu - r.firstFrame;
    const longest = r.frames.map((f, n) => [f.update + f.draw, n + 1]).sort((a, b) => b[0] - a[0]).slice(0, 4)
      .map(([t, n]) => `#${n} ${ms(t)}`).join(', ');
    console.log(`  ${ms(r.menu).padStart(4)} ${ms(r.wall).padStart(5)} | ${ms(r.js).padStart(3)} ${ms(r.wasm).padStart(4)} ` +
                `${ms(r.data).padStart(4)} ${ms(r.runtime).padStart(7)} ${ms(r.firstFrame).padStart(6)} | ` +
                `${' '.repeat(15)}${r.cpu.map((v, k) => ms(v).padStart([8, 4, 8, 8][k])).join(' ')} | ` +
                `${String(r.frames.length).padStart(6)} ${ms(update).padStart(6)} ${ms(draw).padStart(5)} ` +
                `${ms(span - update - draw).padStart(5)} | ${longest}`);
  }
  console.log(`  median ${ms(median(menus))} ms, best ${ms(Math.min(...menus))}, worst ${ms(Math.max(...menus))} (budget 3000)`);
  if (process.env.VORNHOLD_LOAD_LOG) {
    for (const [t, line] of last.log) console.log(`    ${ms(t).padStart(5)} ${line}`);
  }
}
await browser.close();
server.close();
