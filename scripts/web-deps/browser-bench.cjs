// The page's figures, printed against the bounds the build keeps to: the sizes of what a first
// visit downloads (the .wasm also gzipped, as a server would send it), the first frame and the
// lobby after navigation on a fresh profile in headless Chromium, and the game's own CPU time per
// frame (measured inside the wasm frame, see engine::WebHost::FrameTimesMs) over a few hundred
// frames of the lobby and of a run. Figures, not a test: it fails only when the page cannot be
// driven. Usage: node browser-bench.cjs URL PAGE_DIR (puppeteer-core on NODE_PATH).
const {readFileSync, statSync} = require('node:fs');
const {join} = require('node:path');
const {gzipSync} = require('node:zlib');
const driver = require('./page-driver.cjs');

const [url, folder] = process.argv.slice(2);
const kFrames = 300;

const bound = (value, limit, unit) =>
    `${value.toLocaleString('en')} ${unit} (${value <= limit ? 'within' : 'OVER'} ${limit.toLocaleString('en')})`;

function sizes() {
  const wasm = readFileSync(join(folder, 'index.wasm'));
  const gzipped = gzipSync(wasm, {level: 9}).length;
  const data = statSync(join(folder, 'index.data')).size;
  const js = statSync(join(folder, 'index.js')).size;
  console.log(`wasm ${bound(wasm.length, 2500000, 'B')}, gzipped ${bound(gzipped, 800000, 'B')}`);
  console.log(`preloaded data ${bound(data, 300000, 'B')}, script ${js.toLocaleString('en')} B`);
}

// Runs in the page before its scripts: notes when the game's first frame and its lobby show,
// in ms from navigation, checking once an animation frame.
function watchStart() {
  window.knocklineStart = {};
  const seen = window.knocklineStart;
  const poll = () => {
    try {
      if (!seen.firstFrame && Module.knocklineFrameTimes().length > 0)
        seen.firstFrame = performance.now();
      if (!seen.lobby && Module.knocklineState().screen === 'lobby') seen.lobby = performance.now();
    } catch (e) {
      // the runtime is not up yet
    }
    if (!seen.lobby) requestAnimationFrame(poll);
  };
  requestAnimationFrame(poll);
}

// The game's CPU time of the last `count` frames: p50, p99 and the worst, in ms.
async function frameFigures(page, what, count) {
  const times = (await page.evaluate(() => Module.knocklineFrameTimes())).slice(-count);
  times.sort((a, b) => a - b);
  const rank = (p) => times[Math.min(times.length - 1, Math.floor(p * times.length))];
  const ms = (value) => value.toFixed(2);
  console.log(`game CPU per frame, ${what} (${times.length} frames): p50 ${ms(rank(0.5))} ms, ` +
              `p99 ${ms(rank(0.99))} ms (${rank(0.99) <= 4 ? 'within' : 'OVER'} 4), ` +
              `worst ${ms(times[times.length - 1])} ms`);
}

// Animation frames while the run lasts, at most `most`; how many there were.
const runFrames = (page, most) => page.evaluate((limit) => new Promise((resolve) => {
  let count = 0;
  const step = () => {
    if (count >= limit || Module.knocklineState().screen !== 'run') return resolve(count);
    ++count;
    requestAnimationFrame(step);
  };
  requestAnimationFrame(step);
}), most);

async function main() {
  sizes();
  const browser = await driver.launch();
  const page = await driver.openPage(browser, url, watchStart);
  await driver.inLobby(page);
  const start = await page.evaluate(() => window.knocklineStart);
  console.log(`first frame ${bound(Math.round(start.firstFrame), 600, 'ms')}, lobby ` +
              `${bound(Math.round(start.lobby), 1500, 'ms')} after navigation`);
  await driver.frames(page, kFrames);
  await frameFigures(page, 'lobby', kFrames);
  await driver.mergeFirstTwo(page);  // the first lobby holds Play back until a merge
  await driver.tap(page, 'Play');
  await driver.until(page, (s) => s.screen === 'run', 'run');
  await frameFigures(page, 'run', await runFrames(page, kFrames));
  await browser.close();
}

main().catch((error) => {
  console.log(`scripts/web --bench: ${error.stack || error}`);
  process.exit(1);
});
