// The page in headless Chromium, driven over the DevTools protocol, one line per case ("ok" or
// "FAIL" with the reason): the lobby is drawn (neither blank nor the start-up splash); a touch
// drag merges two bodies, which the save keeps across a reload; Play, steering by touch, a level
// won and the win screen's Continue to the next lobby; the settings' sound switch; every main
// button on screen after a rotation or a resize; the page being left saves; and a page closed
// right after a merge or a level keeps it. The game's state is read from the page (Module.knocklineState(), see
// app/bot/StateReadout.h); waits are for that state, never for a fixed time. Pictures go to
// PICTURE_DIR. Usage: node browser-check.cjs URL PICTURE_DIR (puppeteer-core on NODE_PATH).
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
  const t = {started: Date.now()};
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
