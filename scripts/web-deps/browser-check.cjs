// The page in headless Chromium, driven over the DevTools protocol, one line per case ("ok" or
// "FAIL" with the reason): the lobby is drawn (neither blank nor the start-up splash); a touch
// drag merges two bodies, which the save keeps across a reload; Play, steering by touch, a level
// won and the win screen's Continue to the next lobby; the settings' sound switch; every main
// button on screen after a rotation or a resize; the page being left saves; a page closed right
// after a merge or a level keeps it. Then, each on a page of its own: the sound, the vibration,
// the store link, the safe area, a lost WebGL context and offline play. The game's state is read
// from the page (Module.knocklineState(), see app/bot/StateReadout.h); waits are for that state
// or the page's frames. Pictures go to PICTURE_DIR. Usage: node browser-check.cjs URL
// PICTURE_DIR (puppeteer-core on NODE_PATH).
const {join} = require('node:path');
const {kWait, launch, openPage: open, frames, until, hasButton, inLobby, onPage, drag,
       mergeFirstTwo, tap, phone} = require('./page-driver.cjs');

const [url, pictures] = process.argv.slice(2);
const openPage = (browserOrContext) => open(browserOrContext, url);

// The picture's brightness spread and how much of it is not near black, decoded by the browser.
async function statistics(page, png) {
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + data;
    await image.decode();
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    let sum = 0, squares = 0;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4) {
      const value = (pixels[i] + pixels[i + 1] + pixels[i + 2]) / 3;
      sum += value;
      squares += value * value;
      colours.add((pixels[i] >> 4) << 8 | (pixels[i + 1] >> 4) << 4 | pixels[i + 2] >> 4);
    }
    const count = pixels.length / 4;
    const mean = sum / count;
    return {mean, spread: Math.sqrt(squares / count - mean * mean), colours: colours.size};
  }, png.toString('base64'));
}

const saveFile = (page) => page.evaluate(() => {
  try {
    return Array.from(FS.readFile('/data/Data/PlayerData.dat')).join(',');
  } catch (e) {
    return '';
  }
});
// Waits, frame by frame, until the save differs from `before`; returns it.
async function saveChanged(page, before, what) {
  for (const end = Date.now() + kWait; Date.now() < end; await frames(page, 1)) {
    const now = await saveFile(page);
    if (now !== before) return now;
  }
  throw new Error(`the game saved nothing after ${what}`);
}

// A page on a profile of its own with its lobby shown. Its loading is watched through the
// DevTools protocol's own evaluation, not puppeteer's, which runs as the player's gesture and
// would let the sound start unasked. `beforeLoad` runs in the page before its own scripts.
async function quietLobby(t, beforeLoad) {
  const context = await t.browser.createIncognitoBrowserContext();
  const page = await open(context, url, beforeLoad);
  const protocol = await page.target().createCDPSession();
  // What `expression` gives in the page, evaluated as no gesture of the player's.
  page.quietly = async (expression) => (await protocol.send('Runtime.evaluate', {
    expression, returnByValue: true, userGesture: false})).result.value;
  for (const end = Date.now() + kWait; !(await page.quietly(
           "typeof Module !== 'undefined' && !!Module.knocklineState && " +
           "Module.knocklineState().screen === 'lobby'"));) {
    if (Date.now() > end) throw new Error('no lobby on a page of its own');
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  return page;
}
const audioState = (page) => page.evaluate(() => Module.knocklineAudioState());
// Reads the audio state frame by frame until `holds` is true of it; returns it.
async function audioUntil(page, holds, what) {
  for (const end = Date.now() + kWait; Date.now() < end; await frames(page, 5)) {
    const audio = await audioState(page);
    if (holds(audio)) return audio;
  }
  throw new Error(`no ${what} (audio ${JSON.stringify(await audioState(page))})`);
}
// The page thinks it was hidden or shown again, as when the player switches tabs.
const setHidden = (page, hidden) => page.evaluate((hidden) => {
  Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
  Object.defineProperty(document, 'visibilityState', {configurable: true,
                                                      get: () => hidden ? 'hidden' : 'visible'});
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);
// The page's vibrations, each a call's argument, recorded in place of the device's.
const recordVibrations = () => {
  window.vibrations = [];
  navigator.vibrate = (pattern) => {
    window.vibrations.push(pattern);
    return true;
  };
};
const vibrations = (page) => page.evaluate(() => window.vibrations);
const drawnWell = (seen) => seen.spread > 25 && seen.colours > 100;

// The cases, in the order they run; each gets the shared page and returns what it saw.
const cases = {
  async 'the lobby is drawn, not a blank page or the splash'(t) {
    const splash = await t.page.screenshot({path: join(pictures, 'splash.png')});
    await inLobby(t.page);
    await frames(t.page, 10);
    const lobby = await t.page.screenshot({path: join(pictures, 'lobby.png')});
    const [early, late] = [await statistics(t.page, splash), await statistics(t.page, lobby)];
    const seen = `lobby ${JSON.stringify(late)}, splash ${JSON.stringify(early)}`;
    if (!(late.spread > 25 && late.colours > 100)) throw new Error(`blank: ${seen}`);
    // The splash is a smooth gradient under one word: few colours, little spread.
    if (!(late.colours > 2 * early.colours && late.spread > 2 * early.spread))
      throw new Error(`still the splash: ${seen}`);
    return `${late.colours} colours, ${Date.now() - t.started} ms after navigation`;
  },

  async 'a touch drag merges two bodies, kept after a reload'(t) {
    const before = await saveFile(t.page);
    await mergeFirstTwo(t.page);
    const merged = await saveChanged(t.page, before, 'the drag');
    await t.page.screenshot({path: join(pictures, 'merged.png')});
    await t.page.reload({waitUntil: 'load'});
    await inLobby(t.page);
    await t.page.screenshot({path: join(pictures, 'reloaded.png')});
    if (await saveFile(t.page) !== merged) throw new Error('the save after the reload differs');
    return `save ${merged.split(',').length} bytes`;
  },

  async 'Play, a touch drag steers the runner'(t) {
    t.levelPlayed = (await inLobby(t.page)).level;
    await tap(t.page, 'Play');
    const running = await until(t.page, (s) => s.screen === 'run' && s.runner, 'runner');
    // A thumb low on the run screen, dragged right and held: the joystick follows it.
    const start = await onPage(t.page, [running.size[0] * 0.5, running.size[1] * 0.15]);
    const lift = await drag(t.page, start, [start[0] + 60, start[1]], true);
    const x0 = running.runner.x;
    try {
      const steered = await until(t.page, new Function('s', `return s.runner && s.runner.x > ${x0} + 0.3;`),
                                  'runner moved right', 10000);
      await t.page.screenshot({path: join(pictures, 'run.png')});
      return `runner x ${x0.toFixed(2)} -> ${steered.runner.x.toFixed(2)}`;
    } finally {
      await lift();
    }
  },

  async 'the level is won and Continue leads to the next lobby'(t) {
    const won = await until(t.page, hasButton('Continue'), 'win screen with Continue');
    if (won.screen !== 'win') throw new Error(`the screen is "${won.screen}", not the win screen`);
    await t.page.screenshot({path: join(pictures, 'win.png')});
    await tap(t.page, 'Continue');
    // Levels count from 0 in the save and from 1 on the screen.
    const next = t.levelPlayed + 1;
    await until(t.page, new Function('s', `return s.screen === 'lobby' && s.level === ${next};`),
                `lobby of level ${next + 1}`);
    await t.page.screenshot({path: join(pictures, 'next-lobby.png')});
    return `level ${next} won (${won.coins} coins), then the lobby of level ${next + 1}`;
  },

  async 'the settings\' sound switch turns the sound off, kept after a reload'(t) {
    await inLobby(t.page);
    await tap(t.page, 'Settings Button');
    const before = await saveFile(t.page);
    await tap(t.page, 'Sound');
    await until(t.page, (s) => s.soundOff, 'sound switched off');
    await saveChanged(t.page, before, 'the switch');
    await t.page.screenshot({path: join(pictures, 'sound-off.png')});
    const silent = await audioSilenced(t.page);
    await t.page.reload({waitUntil: 'load'});
    const reloaded = await inLobby(t.page);
    if (!reloaded.soundOff) throw new Error('the switch was not kept across a reload');
    return silent;
  },

  async 'every main button stays on screen through rotations and resizes'(t) {
    const shapes = [
      {...phone, width: 640, height: 360, deviceScaleFactor: 3, name: 'landscape'},
      {...phone, width: 320, height: 720, deviceScaleFactor: 1, name: 'tall'},
      {...phone, width: 800, height: 800, deviceScaleFactor: 2, name: 'square'},
      {...phone, name: 'portrait'},
    ];
    const seen = [];
    for (const {name, ...viewport} of shapes) {
      await t.page.setViewport(viewport);
      const ratio = Math.min(viewport.deviceScaleFactor, 2);
      const [w, h] = [viewport.width * ratio, viewport.height * ratio];
      const fitted = await until(t.page, new Function('s',
          `return s.size[0] === ${w} && s.size[1] === ${h} && 'Play' in s.buttons && 'Settings Button' in s.buttons;`),
          `${name} canvas of ${w} x ${h} with the lobby's buttons`);
      await t.page.screenshot({path: join(pictures, `${name}.png`)});
      for (const [button, [x, y]] of Object.entries(fitted.buttons))
        if (!(x >= 0 && x <= w && y >= 0 && y <= h))
          throw new Error(`${name}: "${button}" at ${x}, ${y} is off the ${w} x ${h} canvas`);
      seen.push(`${name} ${w}x${h}`);
    }
    return seen.join(', ');
  },

  async 'the page being left saves as a pause does (pagehide alone)'(t) {
    const stamp = () => t.page.evaluate(() => {
      const item = localStorage.getItem('knockline:/data/Data/PlayerData.dat');
      return item ? JSON.parse(item).m : 0;
    });
    await inLobby(t.page);
    const before = await stamp();
    await frames(t.page, 2);  // a later millisecond for the save's time
    // The page stays visible: only the pagehide listener can make this save.
    await t.page.evaluate(() => dispatchEvent(new PageTransitionEvent('pagehide')));
    const after = await stamp();
    await t.page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
    if (!(after > before)) throw new Error(`the save's mirror stayed at ${before} ms`);
    return `saved and mirrored at once (${after - before} ms later)`;
  },

  async 'a page closed right after a merge keeps it'(t) {
    const fresh = await t.freshPage();
    await inLobby(fresh);
    const before = await saveFile(fresh);
    await mergeFirstTwo(fresh);
    const kept = await saveChanged(fresh, before, 'the drag');
    await fresh.close();  // at once: IndexedDB's write may not have finished
    const reopened = await openPage(t.context);
    await inLobby(reopened);
    const found = await saveFile(reopened);
    await reopened.close();
    if (found !== kept) throw new Error(`reopened with [${found}], the merge saved [${kept}]`);
    return 'kept';
  },

  async 'a page closed right after a level keeps it'(t) {
    const fresh = await openPage(t.context);
    const lobby = await inLobby(fresh);
    const before = await saveFile(fresh);
    await tap(fresh, 'Play');
    await until(fresh, (s) => s.screen === 'win' || s.screen === 'fail', 'end of the level');
    const kept = await saveChanged(fresh, before, 'the level');
    await fresh.close();
    const reopened = await openPage(t.context);
    const after = await inLobby(reopened);
    const found = await saveFile(reopened);
    await reopened.close();
    if (found !== kept) throw new Error(`reopened with [${found}], the level saved [${kept}]`);
    return `coins ${lobby.coins} -> ${after.coins}`;
  },
  async 'the first touch starts the sound, the switch silences it, a hidden page is quiet'(t) {
    const page = await quietLobby(t);
    try {
      const before = await page.quietly('Module.knocklineAudioState()');
      if (before.state === 'running') throw new Error('the sound ran before any touch');
      await drag(page, [180, 600], [181, 600]);  // the lobby's floor, below the bodies
      // The lobby's music has its quiet bars: listen until something is heard.
      const playing = await audioUntil(
          page, (a) => a.state === 'running' && a.sampleRate === 48000 && a.loudest > 0,
          'sound after the first touch');
      await tap(page, 'Settings Button');
      await tap(page, 'Sound');
      await until(page, (s) => s.soundOff, 'sound switched off');
      await audioState(page);  // forgets what was played before the switch
      await frames(page, 20);
      const muted = await audioState(page);
      if (!(muted.gain === 0 && muted.loudest === 0))
        throw new Error(`the switch left it heard (${JSON.stringify(muted)})`);
      await tap(page, 'Sound');
      await audioUntil(page, (a) => a.gain === 1, 'sound back with the switch');
      await setHidden(page, true);
      await audioUntil(page, (a) => a.state === 'suspended', 'quiet while hidden');
      await setHidden(page, false);
      await audioUntil(page, (a) => a.state === 'running', 'sound again when shown');
      return `${before.state} before a touch, then ${JSON.stringify(playing)}`;
    } finally {
      await page.browserContext().close();
    }
  },

  async 'a merge vibrates through the vibration API, and not with the switch off'(t) {
    let page = await quietLobby(t, recordVibrations);
    try {
      await mergeFirstTwo(page);
      await frames(page, 10);
      const felt = await vibrations(page);
      if (!(felt.length === 1 && felt[0] === 40))
        throw new Error(`a merge was felt as ${JSON.stringify(felt)}, not one 40 ms pulse`);
    } finally {
      await page.browserContext().close();
    }
    page = await quietLobby(t, recordVibrations);
    try {
      await tap(page, 'Settings Button');
      await tap(page, 'Vibration');
      await tap(page, 'Settings Button');
      const before = (await vibrations(page)).length;
      await mergeFirstTwo(page);
      await frames(page, 10);
      if ((await vibrations(page)).length !== before)
        throw new Error('with vibration switched off a merge was felt');
      return 'one 40 ms pulse, none with the switch off';
    } finally {
      await page.browserContext().close();
    }
  },

  async '"rate" opens the store page from the touch\'s own event'(t) {
    const page = await quietLobby(t, () => {
      window.openedLinks = [];
      window.open = (url) => {
        window.openedLinks.push({url, during: window.event ? window.event.type : 'no event'});
        return {};  // a window, as far as the page can tell
      };
    });
    try {
      await tap(page, 'Settings Button');
      await tap(page, 'Rate Us Button');
      await tap(page, 'Star 4');
      await tap(page, 'Rate Button');
      await frames(page, 5);
      const opened = await page.evaluate(() => window.openedLinks);
      if (!(opened.length === 1 && opened[0].url === 'market://details?id=com.knockline.game' &&
            opened[0].during === 'touchend'))
        throw new Error(`opened ${JSON.stringify(opened)}, not the store once from the touch`);
      return 'opened once, inside touchend';
    } finally {
      await page.browserContext().close();
    }
  },

  async 'the safe area leaves out a notch and a home bar, and follows a rotation'(t) {
    const page = await quietLobby(t);
    try {
      // The page's own inset properties stand in for a phone's.
      const safeArea = async (insets) => {
        await page.evaluate((insets) => {
          for (const [side, value] of Object.entries(insets))
            document.documentElement.style.setProperty(`--knockline-inset-${side}`, `${value}px`);
        }, insets);
        await frames(page, 3);
        return JSON.stringify(await page.evaluate(() => Module.knocklineScreen.safeArea));
      };
      const portrait = await safeArea({top: 24, right: 0, bottom: 16, left: 0});
      if (portrait !== '[0,32,720,1200]') throw new Error(`portrait safe area ${portrait}`);
      await page.setViewport({...phone, width: 640, height: 360});
      await frames(page, 3);
      const landscape = await safeArea({top: 0, right: 10, bottom: 8, left: 30});
      if (landscape !== '[60,16,1200,704]') throw new Error(`landscape safe area ${landscape}`);
      return `portrait ${portrait}, landscape ${landscape}`;
    } finally {
      await page.browserContext().close();
    }
  },

  async 'a lost WebGL context comes back and the lobby draws on where it was'(t) {
    const page = await quietLobby(t);
    try {
      const context = (what) => page.evaluate(async (what) => {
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
      await page.evaluate(() => { window.beforeTheLoss = true; });
      const before = await saveFile(page);
      await mergeFirstTwo(page);
      const merged = await saveChanged(page, before, 'the drag');
      if (!(await context('lose'))) throw new Error('the context was not lost');
      if (await context('restore')) throw new Error('the context was not restored');
      await frames(page, 10);
      const drawn = await statistics(page, await page.screenshot({path: join(pictures, 'restored.png')}));
      if (!drawnWell(drawn)) throw new Error(`blank after the restore: ${JSON.stringify(drawn)}`);
      if (!(await page.evaluate(() => window.beforeTheLoss === true) && await saveFile(page) === merged))
        throw new Error('not the same page and save after the restore');
      return `${drawn.colours} colours on the restored context`;
    } finally {
      await page.browserContext().close();
    }
  },

  async 'the page is installable and a reload without the network plays'(t) {
    const page = await quietLobby(t);
    try {
      const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const data = await (await fetch(link.href)).json();
        const icons = await Promise.all(data.icons.map(async (icon) => {
          const image = new Image();
          image.src = new URL(icon.src, link.href).href;
          await image.decode();
          return `${image.width}x${image.height}` === icon.sizes;
        }));
        return {name: data.name, display: data.display, orientation: data.orientation,
                icons: icons.length >= 2 && icons.every(Boolean)};
      });
      const wanted = {name: 'Knockline', display: 'standalone', orientation: 'portrait', icons: true};
      if (JSON.stringify(manifest) !== JSON.stringify(wanted))
        throw new Error(`manifest ${JSON.stringify(manifest)}`);
      const caches = await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        for (let waited = 0; !navigator.serviceWorker.controller && waited < 5000; waited += 100)
          await new Promise((resolve) => setTimeout(resolve, 100));
        return (await caches.keys()).filter((name) => name.startsWith('knockline-'));
      });
      if (caches.length !== 1) throw new Error(`the worker keeps ${JSON.stringify(caches)}`);
      const served = [];
      page.on('response', (response) => served.push([response.url().split('/').pop(),
                                                     response.fromServiceWorker()]));
      await page.setOfflineMode(true);
      await page.reload({waitUntil: 'load'});
      await inLobby(page);
      await frames(page, 10);
      const lobby = await statistics(page, await page.screenshot({path: join(pictures, 'offline.png')}));
      if (!drawnWell(lobby)) throw new Error(`offline lobby blank: ${JSON.stringify(lobby)}`);
      const fromWorker = (file) => served.some(([name, kept]) => name === file && kept);
      if (!['index.js', 'index.wasm', 'index.data'].every(fromWorker))
        throw new Error(`not served by the worker: ${JSON.stringify(served)}`);
      return `cache ${caches[0]}, lobby drawn offline`;
    } finally {
      await page.setOfflineMode(false);
      await page.browserContext().close();
    }
  },
};

// Whether the audio graph went silent with the switch. The page's audio reports itself through
// Module.knocklineAudioState() where the build has it; without one, the saved and shown switch
// is what can be checked.
async function audioSilenced(page) {
  const audio = await page.evaluate(
      () => (Module.knocklineAudioState ? Module.knocklineAudioState() : null));
  if (audio === null) return 'saved and shown (this build reports no audio state)';
  return `audio ${JSON.stringify(audio)}`;
}

async function main() {
  const browser = await launch();
  const t = {browser, started: Date.now()};
  t.page = await openPage(browser);
  // A profile of its own for the closing cases: the first of their pages starts with no save.
  t.context = await browser.createIncognitoBrowserContext();
  t.freshPage = () => openPage(t.context);
  const failures = [];
  for (const [name, run] of Object.entries(cases)) {
    try {
      console.log(`ok   ${name}: ${await run(t)}`);
    } catch (error) {
      console.log(`FAIL ${name}: ${error.message}`);
      failures.push(name);
    }
  }
  await browser.close();
  const total = Object.keys(cases).length;
  console.log(`scripts/web --check: browser ${total - failures.length}/${total} passed` +
              (failures.length ? `; failed: ${failures.join('; ')}` : ''));
  process.exit(failures.length ? 1 : 0);
}

main().catch((error) => {
  console.log(`scripts/web --check: ${error.stack || error}`);
  process.exit(1);
});
