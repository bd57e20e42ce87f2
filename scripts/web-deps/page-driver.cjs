// Driving the game's page in headless Chromium over the DevTools protocol, for the browser check
// and the figures: a phone's page, the game's state read from it (Module.knocklineState(), see
// app/bot/StateReadout.h), waits for that state or for the page's own frames (never for a fixed
// time), and touches where the game says its buttons are. puppeteer-core on NODE_PATH.
const {mkdtempSync, rmSync} = require('node:fs');
const {tmpdir} = require('node:os');
const {join} = require('node:path');
const puppeteer = require('puppeteer-core');

const phone = {width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
// Generous: SwiftShader on a loaded machine draws a few frames a second at worst.
const kWait = 60000;

// Debian's Chromium drawing WebGL 2 in software, on a profile folder of its own, removed when
// the browser goes.
async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'knockline-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: 'new',
    args: [
      ...(process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : []),
      '--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
    ],
    userDataDir: profile,
  });
  // Chromium may still be writing its caches as it goes: a few tries, and a folder left in the
  // temporary directory is no failure of the check.
  browser.on('disconnected', () => {
    try {
      rmSync(profile, {recursive: true, force: true, maxRetries: 5, retryDelay: 200});
    } catch (error) {
      console.log(`page-driver: left ${profile} (${error.code})`);
    }
  });
  return browser;
}

// A new phone page of `browserOrContext` at `url`, its console shown; `beforeLoad` (a function)
// runs in the page before its own scripts.
async function openPage(browserOrContext, url, beforeLoad) {
  const page = await browserOrContext.newPage();
  page.on('console', (message) => console.log(`page: ${message.text()}`));
  page.on('pageerror', (error) => console.log(`page error: ${error.message}`));
  const browser = browserOrContext.browser ? browserOrContext.browser() : browserOrContext;
  await page.emulate({userAgent: await browser.userAgent(), viewport: phone});
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(url, {waitUntil: 'load'});
  return page;
}

// The page's own pacing: `count` animation frames, each one a frame of the game.
const frames = (page, count) => page.evaluate((n) => new Promise((resolve) => {
  const next = () => (n-- > 0 ? requestAnimationFrame(next) : resolve());
  next();
}), count);

const state = (page) => page.evaluate(() => (Module.knocklineState ? Module.knocklineState() : null));

// Waits until `holds(state)` is true in the page; returns that state. The test runs inside the
// page, so it may not close over names of the script (make one from text, as hasButton does).
async function until(page, holds, what, timeout = kWait) {
  try {
    await page.waitForFunction(
        `(() => { const s = Module.knocklineState && Module.knocklineState();
                  return s && (${holds.toString()})(s); })()`, {timeout, polling: 'raf'});
  } catch (error) {
    throw new Error(`no ${what} within ${timeout / 1000} s (state ${JSON.stringify(await state(page))})`);
  }
  return state(page);
}
const hasButton = (name) => new Function('s', `return ${JSON.stringify(name)} in s.buttons;`);
// The lobby shown (a first one may hold Play back until its tutorial's merge is done).
const inLobby = (page) => until(page, (s) => s.screen === 'lobby', 'lobby');

// A point of the game's screen (pixels, origin bottom-left) on the page (CSS pixels).
function onPage(page, point) {
  return page.evaluate(([x, y]) => {
    const canvas = Module.canvas, box = canvas.getBoundingClientRect();
    return [box.left + x / canvas.width * box.width,
            box.top + (1 - y / canvas.height) * box.height];
  }, point);
}

async function finger(page) {
  const session = await page.target().createCDPSession();
  return (type, x, y) => session.send('Input.dispatchTouchEvent',
      {type, touchPoints: type === 'touchEnd' ? [] : [{x, y, id: 1}]});
}

// A drag from `from` to `to` (CSS pixels) in ten moves, two frames apart; held at the end when
// `hold` is set (the caller lifts it with the returned function).
async function drag(page, from, to, hold = false) {
  const send = await finger(page);
  await send('touchStart', ...from);
  for (let step = 1; step <= 10; ++step) {
    await frames(page, 2);
    await send('touchMove', from[0] + (to[0] - from[0]) * step / 10,
               from[1] + (to[1] - from[1]) * step / 10);
  }
  const lift = () => send('touchEnd');
  if (!hold) {
    await frames(page, 2);
    await lift();
  }
  return lift;
}

// The first lobby's first two bodies, one dragged onto the other.
const mergeFirstTwo = (page) => drag(page, [75, 245], [180, 245]);

// A tap on the named button where the game says it is, once it can be pressed.
async function tap(page, name) {
  const seen = await until(page, hasButton(name), `"${name}" button`);
  const send = await finger(page);
  const [x, y] = await onPage(page, seen.buttons[name]);
  await send('touchStart', x, y);
  await frames(page, 2);
  await send('touchEnd');
}

module.exports = {kWait, phone, launch, openPage, frames, state, until, hasButton, inLobby, onPage, drag,
                  mergeFirstTwo, tap};
