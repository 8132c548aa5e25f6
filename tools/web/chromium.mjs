// Debian's headless Chromium as the web test and the load timing use it, in the state of a
// player's browser that is already running: its GPU process up, and no browser window of
// its own starting beside the page.
// startChromium(chromium): chromium is playwright-core's, installed beside the web build.
import { execFileSync } from 'node:child_process';

const ARGS = [
  // Software WebGL: these machines have no GPU.
  '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run', '--disable-quic',
  // Every new context opens a window, whose address bar preloads its suggestions popup (a
  // page of its own): on two cores that took a third of the CPU until the game's first
  // frame. A player's browser did that when it opened, not when they open the game.
  '--disable-features=PreloadTopChromeWebUI,WebUIOmniboxPopup,WebUIOmniboxFullPopup,WebUIOmniboxAimPopup',
];

export async function startChromium(chromium) {
  const executablePath = process.env.VORNHOLD_CHROMIUM ||
    execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
  const browser = await chromium.launch({ executablePath, args: ARGS });
  // A browser just started brings up its GPU process with its first WebGL context (0.3-0.4 s
  // of the first page otherwise).
  const warm = await browser.newContext();
  const page = await warm.newPage();
  await page.evaluate(() => Boolean(document.createElement('canvas').getContext('webgl2')));
  await warm.close();
  return browser;
}
