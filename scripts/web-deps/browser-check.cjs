// The page in headless Chromium, driven over the DevTools protocol: the lobby is drawn (neither
// blank nor the start-up splash), a touch drag merges two bodies, which the save keeps across a
// reload and a page closed at once, and a rotation refits the canvas. Then, each on a page of its
// own: the sound, the vibration, the store link, the safe area, a lost context and offline play.
// Usage: node browser-check.mjs URL PICTURE_DIR (puppeteer-core on NODE_PATH).
const {mkdtempSync} = require('node:fs');
const {tmpdir} = require('node:os');
const {join} = require('node:path');
const puppeteer = require('puppeteer-core');

async function main() {
const [url, pictures] = process.argv.slice(2);
const phone = {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
};

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: 'new',
  args: [
    ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
    '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
  ],
  userDataDir: mkdtempSync(join(tmpdir(), 'knockline-chromium-')),
});
const page = await browser.newPage();
page.on('console', (message) => console.log(`page: ${message.text()}`));
page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
await page.emulate({userAgent: await browser.userAgent(), viewport: phone});

// The picture's brightness spread and how much of it is not near black, decoded by the browser.
async function statistics(png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    let sum = 0, squares = 0, lit = 0;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4) {
      const value = (pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3;
      sum += value;
      squares += value * value;
      if (value > 24) ++lit;
      colours.add((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | pixels[i + 2] >> 4);
    }
    const count = pixels.length / 4;
    const mean = sum / count;
    return {mean, spread: Math.sqrt(squares / count - mean * mean), lit: lit / count,
            colours: colours.size};
  }, png.toString('base64'));
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A page of its own (a fresh profile) and its lobby shown. Its loading is watched through the
// DevTools protocol's own evaluation, not puppeteer's, which runs as the player's gesture and
// would let the sound start unasked. `prepare` runs in the page before its own scripts.
async function freshLobby(prepare) {
  const context = await browser.createIncognitoBrowserContext();
  const fresh = await context.newPage();
  fresh.on('console', (message) => console.log(`page: ${message.text()}`));
  await fresh.emulate({userAgent: await browser.userAgent(), viewport: phone});
  if (prepare) await fresh.evaluateOnNewDocument(prepare);
  await fresh.goto(url, {waitUntil: 'load'});
  const protocol = await fresh.target().createCDPSession();
  const loaded = async () => (await protocol.send('Runtime.evaluate', {
    expression: "typeof Module !== 'undefined' && !!Module.knocklineStore",
    returnByValue: true, userGesture: false})).result.value;
  for (let waited = 0; !(await loaded()) && waited < 20000; waited += 100) await pause(100);
  await pause(2500);
  return fresh;
}
// A tap at CSS pixels.
async function tap(on, x, y) {
  const touch = await on.target().createCDPSession();
  await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y, id: 1}]});
  await pause(100);
  await touch.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await pause(600);
}
// The page's vibrations, each a call's argument, recorded in place of the device's.
const recordVibrations = () => {
  window.vibrations = [];
  navigator.vibrate = (pattern) => {
    window.vibrations.push(pattern);
    return true;
  };
};
const vibrations = (on) => on.evaluate(() => window.vibrations);

// The lobby's settings: the gear, then its sound, vibration and rate buttons below it.
const settings = {gear: [38, 88], sound: [38, 158], vibration: [38, 218], rate: [38, 278]};
const audioState = (on) => on.evaluate(() => Module.knocklineAudioState());
// The page thinks it was hidden or shown again, as when the player switches tabs.
const setHidden = (on, hidden) => on.evaluate((hidden) => {
  Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
  Object.defineProperty(document, 'visibilityState', {configurable: true,
                                                      get: () => hidden ? 'hidden' : 'visible'});
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

// The sound: silent until the first touch (a browser's rule), then the worklet plays the mixer
// at its rate; the settings' switch silences it and a hidden page suspends it. The switch is
// left as it was found.
async function checkSound() {
  const on = await freshLobby();
  const before = await audioState(on);
  check(before.state !== 'running', `no sound before the first touch (${before.state})`);
  await tap(on, 180, 600);
  // The lobby's music has its quiet bars: listen for a few seconds.
  let playing = await audioState(on);
  for (let waited = 0; playing.loudest === 0 && waited < 4000; waited += 250) {
    await pause(250);
    playing = await audioState(on);
  }
  check(playing.state === 'running' && playing.sampleRate === 48000 && playing.loudest > 0,
        `the first touch starts the sound (${JSON.stringify(playing)})`);
  await tap(on, ...settings.gear);
  await tap(on, ...settings.sound);
  await audioState(on);  // forgets what was played before the switch
  await pause(300);
  const muted = await audioState(on);
  check(muted.state === 'running' && muted.gain === 0 && muted.loudest === 0,
        `the sound switch silences it (${JSON.stringify(muted)})`);
  await tap(on, ...settings.sound);
  check((await audioState(on)).gain === 1, 'the sound switch brings it back');
  await setHidden(on, true);
  await pause(300);
  const hidden = await audioState(on);
  check(hidden.state === 'suspended', `a hidden page is quiet (${hidden.state})`);
  await setHidden(on, false);
  await pause(300);
  check((await audioState(on)).state === 'running', 'a page shown again plays on');
  await on.browserContext().close();
}
const saveFile = (on = page) => on.evaluate(() => {
  try {
    return Array.from(FS.readFile('/data/Data/PlayerData.dat')).join(',');
  } catch (e) {
    return '';
  }
});
const started = Date.now();
await page.goto(url, {waitUntil: 'load'});
await page.waitForFunction(() => typeof FS !== 'undefined' && Module.knocklineStore, {timeout: 20000});
const splash = await page.screenshot({path: join(pictures, 'splash.png')});
await new Promise((resolve) => setTimeout(resolve, 2500));
const lobby = await page.screenshot({path: join(pictures, 'lobby.png')});
const [early, late] = [await statistics(splash), await statistics(lobby)];
console.log(`splash ${JSON.stringify(early)}\nlobby  ${JSON.stringify(late)} ` +
            `(${Date.now() - started} ms after navigation)`);
check(late.spread > 25 && late.colours > 100, 'the lobby is drawn, not a blank page');
// The splash is a smooth gradient under one word: few colours, little spread.
check(late.colours > 2 * early.colours && late.spread > 2 * early.spread,
      'the lobby is not the splash');

// The lobby's first two bodies, from the first to the second over half a second: they merge,
// the game saves, and the save is what the page finds after a reload.
async function mergeFirstTwo(on) {
  const touch = await on.target().createCDPSession();
  const finger = (type, x, y) => touch.send('Input.dispatchTouchEvent',
      {type, touchPoints: type === 'touchEnd' ? [] : [{x, y, id: 1}]});
  const from = [75, 245], to = [180, 245];
  await finger('touchStart', ...from);
  for (let step = 1; step <= 10; ++step) {
    await pause(50);
    await finger('touchMove', from[0] + (to[0] - from[0]) * step / 10, from[1]);
  }
  await finger('touchEnd');
}
const storeLoaded = (on) => on.waitForFunction(
    () => typeof FS !== 'undefined' && Module.knocklineStore && !Module.knocklineStore.syncing,
    {timeout: 20000});

const before = await saveFile();
await mergeFirstTwo(page);
await pause(1000);
const merged = await saveFile();
await page.screenshot({path: join(pictures, 'merged.png')});
check(merged !== '' && merged !== before, 'a touch drag merges two bodies and the game saves');
await page.reload({waitUntil: 'load'});
await storeLoaded(page);
await pause(2500);
await page.screenshot({path: join(pictures, 'reloaded.png')});
check(await saveFile() === merged, 'the merge is in the save after a reload');

// Turned to landscape: the canvas' pixels follow the page at the capped ratio.
await page.setViewport({...phone, width: 640, height: 360, deviceScaleFactor: 3});
await pause(500);
const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
await page.screenshot({path: join(pictures, 'landscape.png')});
check(size[0] === 1280 && size[1] === 720,
      `a rotation refits the canvas at pixel ratio 2 (${size[0]} x ${size[1]})`);

// A tab closed right after a merge keeps it: a fresh profile, the same drag, the page closed
// a few frames later and opened again.
const context = await browser.createIncognitoBrowserContext();
let fresh = await context.newPage();
await fresh.emulate({userAgent: await browser.userAgent(), viewport: phone});
await fresh.goto(url, {waitUntil: 'load'});
await storeLoaded(fresh);
await pause(2500);
await mergeFirstTwo(fresh);
await pause(100);
const kept = await saveFile(fresh);
await fresh.close();
fresh = await context.newPage();
await fresh.goto(url, {waitUntil: 'load'});
await storeLoaded(fresh);
check(kept !== '' && kept !== before && await saveFile(fresh) === kept,
      'a page closed right after a merge keeps it');

await checkSound();
await checkVibration();
await checkStoreLink();
await checkSafeArea();
await checkContextLoss();
await checkOffline();

// A merge is felt as a medium pulse through the vibration API; with the settings' vibration
// switch off it is not.
async function checkVibration() {
  let on = await freshLobby(recordVibrations);
  await mergeFirstTwo(on);
  await pause(500);
  const felt = await vibrations(on);
  check(felt.length === 1 && felt[0] === 40, `a merge vibrates for 40 ms (${JSON.stringify(felt)})`);
  await on.browserContext().close();
  on = await freshLobby(recordVibrations);
  await tap(on, ...settings.gear);
  await tap(on, ...settings.vibration);
  await tap(on, ...settings.gear);
  const before = (await vibrations(on)).length;
  await mergeFirstTwo(on);
  await pause(500);
  check((await vibrations(on)).length === before, 'with vibration switched off a merge is not felt');
  await on.browserContext().close();
}

// Five stars and "rate" open the store page from the press's own event, which is where a
// browser lets a page open a window (window.event names the event running the call).
async function checkStoreLink() {
  const on = await freshLobby(() => {
    window.openedLinks = [];
    window.open = (url) => {
      window.openedLinks.push({url, during: window.event ? window.event.type : 'no event'});
      return {};  // a window, as far as the page can tell
    };
  });
  await tap(on, ...settings.gear);
  await tap(on, ...settings.rate);
  await pause(1500);  // the prompt's buttons pop in
  await tap(on, 286, 296);  // the fifth star
  await tap(on, 180, 383);  // "rate"
  const opened = await on.evaluate(() => window.openedLinks);
  check(opened.length === 1 && opened[0].url === 'market://details?id=com.knockline.game' &&
            opened[0].during === 'touchend',
        `"rate" opens the store page once, inside the touch's event (${JSON.stringify(opened)})`);
  await on.browserContext().close();
}

// A phone's notch and home bar (stood in by the page's own inset properties) keep the screen's
// safe area clear of them, in device pixels from the bottom-left, and follow a rotation.
async function checkSafeArea() {
  const on = await freshLobby();
  const safeArea = async (insets) => {
    await on.evaluate((insets) => {
      for (const [side, value] of Object.entries(insets))
        document.documentElement.style.setProperty(`--knockline-inset-${side}`, `${value}px`);
    }, insets);
    await pause(300);
    return on.evaluate(() => Module.knocklineScreen.safeArea);
  };
  const portrait = await safeArea({top: 24, right: 0, bottom: 16, left: 0});
  check(JSON.stringify(portrait) === '[0,32,720,1200]',
        `the safe area leaves out a notch and a home bar (${JSON.stringify(portrait)})`);
  await on.setViewport({...phone, width: 640, height: 360});
  const landscape = await safeArea({top: 0, right: 10, bottom: 8, left: 30});
  check(JSON.stringify(landscape) === '[60,16,1200,704]',
        `turned, it follows them to the sides (${JSON.stringify(landscape)})`);
  await on.browserContext().close();
}

// The GPU process drops the page's WebGL context and gives it back (WEBGL_lose_context): the
// same page, with the game where it was, draws the lobby again.
async function checkContextLoss() {
  const on = await freshLobby();
  const context = (what) => on.evaluate(async (what) => {
    // A lost context gives no extensions: the one that lost it restores it.
    if (what === 'lose') {
      window.loseContext = Module.canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
      window.loseContext.loseContext();
    } else {
      window.loseContext.restoreContext();
    }
    await new Promise((resolve) => setTimeout(resolve, 1000));
    return Module.canvas.getContext('webgl2').isContextLost();
  }, what);
  await on.evaluate(() => { window.beforeTheLoss = true; });
  await mergeFirstTwo(on);
  await pause(500);
  const merged = await saveFile(on);
  check(await context('lose'), 'the context is lost');
  check(!(await context('restore')), 'the context is restored');
  await pause(500);
  const drawn = await statistics(await on.screenshot({path: join(pictures, 'restored.png')}));
  check(drawn.spread > 25 && drawn.colours > 100,
        `the lobby draws again on the restored context (${JSON.stringify(drawn)})`);
  check(await on.evaluate(() => window.beforeTheLoss === true) && await saveFile(on) === merged,
        'the same page plays on where it was');
  await on.browserContext().close();
}

// Installable: the manifest names the game, standalone and portrait, with its icons. Offline:
// after the first visit the worker keeps the build's files, and a reload with the network cut
// draws the lobby from them.
async function checkOffline() {
  const on = await freshLobby();
  const manifest = await on.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const response = await fetch(link.href);
    const data = await response.json();
    const icons = await Promise.all(data.icons.map(async (icon) => {
      const image = new Image();
      image.src = new URL(icon.src, link.href).href;
      await image.decode();
      return `${image.width}x${image.height}` === icon.sizes;
    }));
    return {name: data.name, display: data.display, orientation: data.orientation,
            icons: icons.length >= 2 && icons.every(Boolean)};
  });
  check(JSON.stringify(manifest) === JSON.stringify(
            {name: 'Knockline', display: 'standalone', orientation: 'portrait', icons: true}),
        `the page is installable (${JSON.stringify(manifest)})`);
  const worker = await on.evaluate(async () => {
    await navigator.serviceWorker.ready;
    for (let waited = 0; !navigator.serviceWorker.controller && waited < 5000; waited += 100)
      await new Promise((resolve) => setTimeout(resolve, 100));
    return (await caches.keys()).filter((name) => name.startsWith('knockline-'));
  });
  check(worker.length === 1, `the offline worker keeps the build's files (${worker})`);
  const served = [];
  on.on('response', (response) => served.push([response.url().split('/').pop(),
                                               response.fromServiceWorker()]));
  await on.setOfflineMode(true);
  await on.reload({waitUntil: 'load'});
  await storeLoaded(on);
  await pause(2500);
  const lobby = await statistics(await on.screenshot({path: join(pictures, 'offline.png')}));
  check(lobby.spread > 25 && lobby.colours > 100,
        `a reload without the network draws the lobby (${JSON.stringify(lobby)})`);
  const fromWorker = (file) => served.some(([name, kept]) => name === file && kept);
  check(['index.js', 'index.wasm', 'index.data'].every(fromWorker),
        `the worker served the game's files (${JSON.stringify(served)})`);
  await on.setOfflineMode(false);
  await on.browserContext().close();
}

await browser.close();
if (failures.length) {
  console.log(`scripts/web --check: ${failures.length} failed: ${failures.join('; ')}`);
  process.exit(1);
}
console.log('scripts/web --check: the page passed');
}

main().catch((error) => {
  console.log(`scripts/web --check: ${error.stack || error}`);
  process.exit(1);
});
