// The browser game in Debian's headless Chromium: stash-play scripts played
// with real pointer and key events on the page's test mode, whose trace must
// be stash-play's own, line for line.
//
//   STASH_WEB_DIR=build-web/web STASH_PLAY=build/tools/play/stash-play node --test tests/web/

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { evaluate, newPage, openTestMode, serveCopy, settledTrace, startBrowser, testModeReady, waitInPage, webFolder }
  from './lib/browser.mjs';
import { canvasFit, clientPoint, playScript, readScript } from './lib/script.mjs';
import { stashPlayTrace } from './lib/stashPlay.mjs';

const kScripts = path.join(path.dirname(fileURLToPath(import.meta.url)), 'scripts');
const kSources = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../src/web');
// A phone held upright, in CSS pixels.
const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true };
// The stash-play scripts of the whole game.
const kGameScripts = path.join(path.dirname(fileURLToPath(import.meta.url)), '..', 'scripts');
const kTestMs = 180000;
const kNothingKept = 'your progress lasts only until the page is closed';

const script = (name) => path.join(kScripts, name);

// Plays a script on a page in test mode; the trace it printed.
async function playInBrowser(page, logs, name, options) {
  await playScript(page, readScript(script(name)), options);
  return settledTrace(page, logs);
}

function audioState(page) {
  return evaluate(page, () => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
}

// Every sound's length in the pack's samples, as its recipe makes it
// (sounds.txt: FILE FAMILY PITCH LENGTH ...; a tune's length comes from its score).
function recipeLengths() {
  const recipes = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../tools/assetgen/sounds.txt');
  const lengths = new Map();
  for (const line of fs.readFileSync(recipes, 'utf8').split('\n')) {
    const [file, , , seconds] = line.replace(/#.*/, '').trim().split(/\s+/);
    if (file && seconds !== '-') lengths.set(file, Math.round(Number(seconds) * 22050));
  }
  return lengths;
}

// What the page's mixer holds of each file: frames, and the first frame heard (-1: not ready).
function heldSounds(page, files) {
  return evaluate(page, (names) => names.map((file) => ({
    file,
    frames: Module.ccall('stash_web_sound_frames', 'number', ['string'], [file]),
    firstHeard: Module.ccall('stash_web_sound_first_heard', 'number', ['string'], [file]),
  })), files);
}

function soundCounts(page) {
  return evaluate(page, () => ({ ready: Module._stash_web_sounds_ready(), failed: Module._stash_web_sounds_failed() }));
}

// The normal page, for a returning player with the sound on: the logo leads
// to the title. prepare(page) is called before it loads.
async function openAsReturningPlayer(session, beforeLoad, prepare) {
  const opened = await newPage(session, {
    beforeLoad: () => {
      for (const [key, value] of [['storycnt', 1], ['mystage', 1], ['backgroundsoundonoff', 1], ['effectsoundonoff', 1]])
        localStorage.setItem(`stash.${key}`, String(value));
    },
  });
  if (beforeLoad) await opened.page.evaluateOnNewDocument(beforeLoad);
  if (prepare) await prepare(opened.page);
  await opened.page.goto(session.url);
  await waitInPage(opened.page, () => window.stashFirstFrameAt !== undefined, 60000);
  return opened;
}

// In real time: waits until the game has run this many more logic frames.
async function framesPass(page, count) {
  const from = await evaluate(page, () => Module._stash_web_logic_frames());
  await waitInPage(page, (until) => Module._stash_web_logic_frames() >= until, 30000, from + count);
}

async function clickDesign(page, x, y) {
  const point = clientPoint(await canvasFit(page), x, y);
  await page.mouse.click(point.x, point.y);
}

// Once the page has kept the whole build for offline play: the caches it has.
async function offlineCopyKept(page) {
  await waitInPage(page, async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration?.active?.state === 'activated';
  }, 60000);
  return evaluate(page, () => caches.keys());
}

// Names a changed build as the build does.
function stampBuild(folder) {
  const run = spawnSync(process.execPath, [path.join(kSources, 'stamp-build.mjs'), folder,
    path.join(kSources, 'service-worker.js')], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
}

async function noticesOf(page) {
  return evaluate(page, () => [...document.querySelectorAll('.notice')].map((notice) => notice.textContent));
}

describe('the browser game', () => {
  let session;
  before(async () => {
    session = await startBrowser();
  });
  after(async () => {
    await session.stop();
  });

  test('plays from launch through stage 1 to its clear as stash-play does, and keeps stage 2 open after a reload',
    { timeout: kTestMs }, async () => {
      const store = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'stash-web-')), 'save.sqlite');
      const firstExpected = stashPlayTrace(script('first_launch_to_stage1_clear.play'), store);
      const secondExpected = stashPlayTrace(script('reload_keeps_stage2_open.play'), store);

      // A tall phone's shape: bars above and below, one design point a pixel.
      const { page, logs } = await newPage(session, { viewport: { width: 640, height: 1300 } });
      await openTestMode(session, page);
      // Up to the title, nothing has been touched: the page makes no sound.
      const commands = readScript(script('first_launch_to_stage1_clear.play'));
      const firstTouch = commands.findIndex((command) => command.name === 'tap');
      await playScript(page, commands.slice(0, firstTouch));
      assert.equal(await audioState(page), 'suspended');
      await playScript(page, commands.slice(firstTouch));
      assert.deepEqual(await settledTrace(page, logs), firstExpected);
      // The first touch woke the sound, and every sound asked for so far came and decoded.
      await waitInPage(page, () => Module.SDL2.audioContext.state === 'running');
      assert.equal(await evaluate(page, () => Module._stash_web_music_started()), 1);
      const sounds = await soundCounts(page);
      assert.ok(sounds.ready > 0, `no sound is ready to play (${JSON.stringify(sounds)})`);
      assert.equal(sounds.failed, 0);
      // What the page's mixer holds is what the recipes made, not the MP3
      // encoder's silence around it (the browser's decoder keeps that in):
      // every effect exactly its recipe's length, those struck at once heard
      // within 2 ms, and the title tune exactly its 16 s loop, so that it
      // comes round without a gap.
      const lengths = recipeLengths();
      const held = (await heldSounds(page, [...lengths.keys(), 'Sound/backmainandroid.mp3'])).filter((s) => s.frames >= 0);
      assert.ok(held.length > 40, `only ${held.length} sounds are held`);
      for (const sound of held.filter((s) => lengths.has(s.file))) assert.equal(sound.frames, lengths.get(sound.file), sound.file);
      for (const struck of ['Sound/buttontouch.mp3', 'Sound/menuclick.mp3', 'Sound/startbutton.mp3']) {
        const sound = held.find((s) => s.file === struck);
        assert.ok(sound && sound.firstHeard >= 0 && sound.firstHeard <= 44, `${struck}: ${JSON.stringify(sound)}`);
      }
      assert.equal(held.find((s) => s.file === 'Sound/backmainandroid.mp3')?.frames, 16 * 22050);

      logs.trace.length = 0;
      await page.reload();
      await testModeReady(page);
      assert.deepEqual(await playInBrowser(page, logs, 'reload_keeps_stage2_open.play'), secondExpected);
      assert.deepEqual(logs.errors, []);
      assert.deepEqual(await noticesOf(page), []);
    });

  // The game's luck (the ladder, the money bar, the piano, the results
  // overlay's link) is the same numbers from the same clock as on the desktop.
  test('the random stages play to the same clears as stash-play does', { timeout: kTestMs }, async () => {
    for (const name of ['stage4_clear.play', 'stage6_clear.play', 'stage14_clear.play', 'stage15_clear.play',
      'stage19_lose_then_clear.play']) {
      const file = path.join(kGameScripts, name);
      const { page, logs } = await newPage(session);
      await openTestMode(session, page);
      await playScript(page, readScript(file));
      assert.deepEqual(await settledTrace(page, logs), stashPlayTrace(file), name);
      await page.close();
    }
  });

  test('the browser\'s back button is the back key: it opens the quit popup on the title and closes it again',
    { timeout: kTestMs }, async () => {
      const { page, logs } = await newPage(session);
      await openTestMode(session, page);
      const start = page.url();
      const trace = await playInBrowser(page, logs, 'back_on_title.play', { backButton: true });
      assert.deepEqual(trace, stashPlayTrace(script('back_on_title.play')));
      assert.ok(trace.some((line) => / add BackButtonPopup z=1999$/.test(line)));
      // Still on the page, on its own history entry, ready for the next press.
      assert.equal(page.url(), start);
      assert.equal(await evaluate(page, () => history.state && history.state.stash), 'game');
    });

  test('Escape and Backspace are the back key too', { timeout: kTestMs }, async () => {
    const { page, logs } = await newPage(session);
    await openTestMode(session, page);
    assert.deepEqual(await playInBrowser(page, logs, 'back_on_title.play'), stashPlayTrace(script('back_on_title.play')));
  });

  test('the keyboard alone plays from the first launch to stage 2\'s clear, as stash-play does',
    { timeout: kTestMs }, async () => {
      const { page, logs } = await newPage(session);
      await openTestMode(session, page);
      assert.deepEqual(await playInBrowser(page, logs, 'keys_to_stage2_clear.play'),
        stashPlayTrace(script('keys_to_stage2_clear.play')));
    });

  test('a gamepad alone, through the browser\'s Gamepad API, plays as stash-play does', { timeout: kTestMs }, async () => {
    const { page, logs } = await newPage(session);
    await openTestMode(session, page);
    assert.deepEqual(await playInBrowser(page, logs, 'gamepad_to_stage3.play'),
      stashPlayTrace(script('gamepad_to_stage3.play')));
    // SDL names a pad of the standard layout by its mapping.
    assert.ok(logs.other.includes('log: gamepad: Standard Gamepad'), JSON.stringify(logs.other));
  });

  test('the quit popup\'s quit button ends the game and the page says so', { timeout: kTestMs }, async () => {
    const { page, logs } = await newPage(session);
    await openTestMode(session, page);
    const trace = await playInBrowser(page, logs, 'quit_from_title.play');
    assert.deepEqual(trace, stashPlayTrace(script('quit_from_title.play')));
    assert.match(trace.at(-1), / quit$/);
    assert.match(await evaluate(page, () => document.getElementById('status').textContent), /game has ended/);
  });

  test('a hidden page runs no frames and goes on from the same frame when shown', { timeout: kTestMs }, async () => {
    const { page, logs } = await newPage(session);
    await openTestMode(session, page);
    assert.deepEqual(await playInBrowser(page, logs, 'hidden_page_stops_frames.play'),
      stashPlayTrace(script('hidden_page_stops_frames.play')));
  });

  test('after a resize to a landscape window taps land where they should and the bars take none',
    { timeout: kTestMs }, async () => {
      const { page, logs } = await newPage(session);
      await openTestMode(session, page);
      assert.deepEqual(await playInBrowser(page, logs, 'landscape_taps.play'),
        stashPlayTrace(script('landscape_taps.play')));
    });

  test('the pictures follow the browser\'s preferred language, read again when it changes, unless ?lang says',
    { timeout: kTestMs }, async () => {
      const kOther = 0, kKorean = 1, kJapanese = 2;
      const { page } = await newPage(session, {
        beforeLoad: () => {
          window.preferredLanguages = ['ja-JP', 'en-US'];
          Object.defineProperty(navigator, 'languages', { configurable: true, get: () => window.preferredLanguages });
          Object.defineProperty(navigator, 'language', { configurable: true, get: () => window.preferredLanguages[0] });
        },
      });
      const language = () => evaluate(page, () => Module._stash_web_language());
      // The page's own words follow the same choice: its language, its
      // manifest, the turn-your-phone cue.
      const kTurn = { en: 'Turn your phone upright to play', ko: '휴대폰을 세로로 세워서 플레이하세요', ja: 'スマホをたてにして遊んでね' };
      const pageSpeaks = async (code) => assert.deepEqual(await evaluate(page, () => [document.documentElement.lang,
        document.querySelector('link[rel=manifest]').getAttribute('href'), document.getElementById('turn-words').textContent]),
      [code, `manifest-${code}.webmanifest`, kTurn[code]]);
      await page.goto(session.url);
      await waitInPage(page, () => window.stashFirstFrameAt !== undefined, 60000);
      assert.equal(await language(), kJapanese);
      await pageSpeaks('ja');
      for (const [preferred, expected, code] of [[['ko-KR', 'en'], kKorean, 'ko'], [['zh-CN', 'ko'], kOther, 'en']]) {
        await evaluate(page, (languages) => {
          window.preferredLanguages = languages;
          dispatchEvent(new Event('languagechange'));
        }, preferred);
        await waitInPage(page, (wanted) => Module._stash_web_language() === wanted, 5000, expected);
        await pageSpeaks(code);
      }
      await page.goto(`${session.url}?lang=ko`);
      await waitInPage(page, () => window.stashFirstFrameAt !== undefined, 60000);
      assert.equal(await language(), kKorean);
      await pageSpeaks('ko');
    });

  test('a still screen is not drawn again; a change is', { timeout: kTestMs }, async () => {
    const { page } = await openAsReturningPlayer(session);
    const drawn = () => evaluate(page, () => Module._stash_web_frames_drawn());
    await framesPass(page, 400);  // the logo, then the title's zoom and its start button risen
    const still = await drawn();
    await framesPass(page, 60);
    assert.equal(await drawn(), still);
    await clickDesign(page, 320, 140);  // the start button: the title fades out
    await framesPass(page, 10);
    assert.ok(await drawn() > still);
  });

  test('an outside page opens in a new tab, and the game stays', { timeout: kTestMs }, async () => {
    // Recorded rather than opened: the test machine reaches no outside address.
    const { page: game } = await openAsReturningPlayer(session, () => {
      window.openedPages = [];
      window.open = (address, target) => {
        window.openedPages.push({ address, target });
        return null;
      };
    });
    await framesPass(game, 175);  // the logo, then the title's start button rising
    await clickDesign(game, 320, 140);
    await framesPass(game, 60);  // the title's fade-out, the grid's fade-in
    await clickDesign(game, 440, 993);  // the settings button
    await framesPass(game, 5);
    await clickDesign(game, 320, 560);  // the store page button
    await framesPass(game, 5);
    const opened = await evaluate(game, () => window.openedPages);
    assert.equal(opened.length, 1);
    assert.match(opened[0].address, /^https?:\/\//);
    assert.equal(opened[0].target, '_blank');
    assert.equal(new URL(game.url()).pathname, '/');
  });

  test('a browser without WebAssembly or without a canvas to draw on gets a clear message', { timeout: kTestMs },
    async () => {
      const cases = [
        { without: () => { delete window.WebAssembly; }, message: /it has no WebAssembly/ },
        { without: () => { HTMLCanvasElement.prototype.getContext = () => null; }, message: /cannot draw on a canvas/ },
      ];
      for (const { without, message } of cases) {
        const { page, logs } = await newPage(session, { beforeLoad: without });
        await page.goto(session.url);
        const status = await evaluate(page, () => {
          const element = document.getElementById('status');
          return { text: element.textContent, shown: !element.hidden, program: !!document.querySelector('script[src]') };
        });
        assert.match(status.text, message);
        assert.ok(status.shown);
        assert.equal(status.program, false, 'the program is not even loaded');
        assert.deepEqual(logs.errors, []);
      }
    });

  test('a storage filled to its quota still gives the progress kept in it, and the page says it is full',
    { timeout: kTestMs }, async () => {
      const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'stash-web-full-'));
      const store = path.join(folder, 'save.sqlite');
      const progress = path.join(folder, 'progress.play');
      fs.writeFileSync(progress, 'set storycnt 1\nset mystage 4\n');
      stashPlayTrace(progress, store);
      const expected = stashPlayTrace(script('full_storage_reload.play'), store);

      const { page, logs } = await newPage(session);
      await openTestMode(session, page);
      const filled = await evaluate(page, () => {
        localStorage.setItem('stash.storycnt', '1');
        localStorage.setItem('stash.mystage', '4');
        // Anything else of the page's takes the rest of the room.
        const block = 'x'.repeat(256 * 1024);
        let stored = 0;
        for (let size = block.length; size > 0; size = Math.floor(size / 2)) {
          try {
            for (;;) localStorage.setItem(`other.${stored++}`, block.slice(0, size));
          } catch (error) {
            if (error.name !== 'QuotaExceededError') return error.name;
          }
        }
        return 'full';
      });
      assert.equal(filled, 'full');
      logs.trace.length = 0;
      await page.reload();
      await testModeReady(page);
      assert.deepEqual(await playInBrowser(page, logs, 'full_storage_reload.play'), expected);
      const notices = await noticesOf(page);
      assert.equal(notices.length, 1, `notices: ${JSON.stringify(notices)}`);
      assert.match(notices[0], /the browser's storage for this page is full/i);
      assert.equal(await evaluate(page, () => localStorage.getItem('stash.mystage')), '4');
      assert.deepEqual(logs.errors, []);
    });

  test('a second tab of the same browser waits for the first instead of playing on the same progress',
    { timeout: kTestMs }, async () => {
      const { page: first, context } = await newPage(session);
      await openTestMode(session, first);
      const second = await context.newPage();
      await second.goto(`${session.url}?test`);
      await waitInPage(second, () => /open in another tab/.test(document.getElementById('status').textContent), 10000);
      assert.equal(await evaluate(second, () => window.stashReady === true || !!document.querySelector('script[src]')),
        false, 'the second tab has not even loaded the game');
      // The first tab closed, the second one starts.
      await first.close();
      await testModeReady(second);
    });

  test('without localStorage the game plays, keeps nothing past the page, and says so once',
    { timeout: kTestMs }, async () => {
      const { page, logs } = await newPage(session, {
        // As a browser that blocks the site's data: every use throws.
        beforeLoad: () => Object.defineProperty(window, 'localStorage', {
          configurable: true,
          get() { throw new DOMException('The operation is insecure.', 'SecurityError'); },
        }),
      });
      await openTestMode(session, page);
      assert.deepEqual(await playInBrowser(page, logs, 'no_storage_first_launch.play'),
        stashPlayTrace(script('no_storage_first_launch.play')));
      const notices = await noticesOf(page);
      assert.equal(notices.length, 1, `notices: ${JSON.stringify(notices)}`);
      assert.match(notices[0], new RegExp(kNothingKept));

      logs.trace.length = 0;
      await page.reload();
      await testModeReady(page);
      assert.deepEqual(await playInBrowser(page, logs, 'no_storage_reload.play'),
        stashPlayTrace(script('no_storage_reload.play')));
      assert.equal((await noticesOf(page)).length, 1);
      assert.deepEqual(logs.errors, []);
    });

  test('the logo, the title and the grid come with the page or before the first frame; a screen waits for its pictures still on their way',
    { timeout: kTestMs }, async () => {
      // The first screens' pictures with text, which the page fetches for its language before it starts.
      const firstPictures = JSON.parse(/Module\[["']firstPictures["']\]\s*=\s*(\[[^\]]*\])/
        .exec(fs.readFileSync(path.join(webFolder(), 'stash.js'), 'utf8'))[1]);
      assert.ok(firstPictures.includes('Intro/title.png') && firstPictures.includes('Intro/kortitle.png'));
      const held = [];
      const firstPicture = (address) => firstPictures.some((file) => address.endsWith(`assets/${file}`));
      const picture = (request) => /\/assets\/.*\.png$/.test(new URL(request.url()).pathname) &&
        !firstPicture(new URL(request.url()).pathname);
      const { page: game, logs } = await openAsReturningPlayer(session, () => {
        const fetchFile = window.fetch;
        window.picturesAskedBefore = [];
        window.fetch = (address, ...rest) => {
          if (/^assets\/.*\.png$/.test(address) && window.stashFirstFrameAt === undefined) window.picturesAskedBefore.push(address);
          return fetchFile(address, ...rest);
        };
      }, async (page) => {
        await page.setRequestInterception(true);
        page.on('request', (request) => (picture(request) ? held.push(request) : request.continue()));
      });
      const before = await evaluate(game, () => window.picturesAskedBefore);
      assert.ok(before.length > 0 && before.every((address) => firstPicture(address) && !/\/(kor|jap)/.test(address)),
        `fetched before the first frame: ${before}`);
      await framesPass(game, 175);
      await clickDesign(game, 320, 140);  // the start button
      await framesPass(game, 60);  // the title's fade-out, the grid's fade-in
      assert.ok(held.length > 0);
      // Stage 1's button shows the stage's picture, which has not come yet.
      await clickDesign(game, 80, 750);
      await waitInPage(game, () => document.getElementById('status').textContent === 'Loading…' &&
        !document.getElementById('status').hidden);
      const waiting = await evaluate(game, () => Module._stash_web_logic_frames());
      await new Promise((resolve) => setTimeout(resolve, 500));
      assert.equal(await evaluate(game, () => Module._stash_web_logic_frames()), waiting, 'the game ran on');

      for (const request of held.splice(0)) request.continue();
      game.on('request', () => held.splice(0).forEach((request) => request.continue()));
      await framesPass(game, 60);
      assert.equal(await evaluate(game, () => document.getElementById('status').hidden), true);
      assert.deepEqual(logs.other.filter((line) => /cannot be|warning/.test(line)), []);
      assert.deepEqual(logs.errors, []);
    });

  test('a player fetches and keeps offline no picture of another language than theirs',
    { timeout: kTestMs }, async () => {
      const korean = /\/assets\/[^/]+\/(kor[^/]*|nextkorpopup\.png)$/;
      const japanese = /\/assets\/[^/]+\/(jap[^/]*|nextjappopup\.png)$/;
      for (const [language, own, others] of [['en', null, [korean, japanese]], ['ko', korean, [japanese]]]) {
        const { page, context, logs } = await newPage(session);
        const fetched = [];
        page.on('request', (request) => fetched.push(new URL(request.url()).pathname));
        await page.goto(`${session.url}?lang=${language}`);
        await waitInPage(page, () => window.stashFirstFrameAt !== undefined, 60000);
        await offlineCopyKept(page);
        const kept = await evaluate(page, async () => {
          const cache = await caches.open((await caches.keys())[0]);
          return (await cache.keys()).map((request) => new URL(request.url).pathname);
        });
        for (const [what, files] of [['fetched', fetched], ['kept', kept]]) {
          for (const other of others) assert.deepEqual(files.filter((file) => other.test(file)), [], `${language} ${what}`);
          if (own) assert.ok(files.some((file) => own.test(file)), `${language} ${what} none of its own`);
        }
        assert.deepEqual(logs.errors, []);
        await context.close();
      }
    });

  test('the page is an installable app: its manifest is valid, its icons are there and linked',
    { timeout: kTestMs }, async () => {
      // Outside a private window, where browsers install nothing.
      const page = await session.browser.defaultBrowserContext().newPage();
      await page.goto(session.url);
      await waitInPage(page, () => window.stashFirstFrameAt !== undefined, 60000);
      const cdp = await page.createCDPSession();
      const { errors, data } = await cdp.send('Page.getAppManifest');
      assert.deepEqual(errors, []);
      assert.deepEqual((await cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
      const manifest = JSON.parse(data);
      assert.equal(manifest.orientation, 'portrait');
      assert.ok(['fullscreen', 'standalone'].includes(manifest.display));
      for (const [sizes, purpose] of [['192x192', 'any'], ['512x512', 'any'], ['512x512', 'maskable']])
        assert.ok(manifest.icons.some((icon) => icon.sizes === sizes && icon.purpose === purpose), `${sizes} ${purpose}`);
      // What a store shows: the game in a line, its kinds, portrait screenshots.
      assert.equal(manifest.lang, 'en');
      assert.match(manifest.description, /puzzle/);
      assert.deepEqual(manifest.categories, ['games', 'puzzle']);
      assert.equal(manifest.screenshots.length, 3);
      assert.ok(manifest.screenshots.every((shot) => shot.form_factor === 'narrow'));
      // Every icon and screenshot named, by the manifest or the page, is a picture of the size it says.
      const icons = await evaluate(page, async (named) => {
        const linked = [...document.querySelectorAll('link[rel=icon], link[rel=apple-touch-icon]')]
          .map((link) => ({ src: link.getAttribute('href'), sizes: link.getAttribute('sizes') || '180x180' }));
        return Promise.all([...named, ...linked].map(async ({ src, sizes }) => {
          const picture = await createImageBitmap(await (await fetch(src)).blob());
          return { src, sizes, found: `${picture.width}x${picture.height}` };
        }));
      }, [...manifest.icons, ...manifest.screenshots].map(({ src, sizes }) => ({ src, sizes })));
      assert.equal(icons.length, 8);
      for (const icon of icons) assert.equal(icon.found, icon.sizes, icon.src);
      await page.close();
    });

  test('after one visit the game starts with no network and plays through stage 1 as stash-play does',
    { timeout: kTestMs }, async () => {
      const served = await serveCopy();
      try {
        const expected = stashPlayTrace(script('first_launch_to_stage1_clear.play'));
        const { page, logs } = await newPage(session, { viewport: kPhone });
        await page.goto(`${served.url}?test`);
        await testModeReady(page);
        assert.equal((await offlineCopyKept(page)).length, 1);

        await served.stop();
        await page.setOfflineMode(true);
        await page.reload();
        await testModeReady(page);
        assert.deepEqual(await playInBrowser(page, logs, 'first_launch_to_stage1_clear.play'), expected);
        assert.deepEqual(logs.errors, []);
        await page.browserContext().close();
      } finally {
        await served.stop();
      }
    });

  // The offline copy meeting bad luck: damaged, deleted, or a second
  // language. Each launch is a page of its own in one browser profile;
  // offline, the server is gone too.
  describe('the offline copy', () => {
    let served, context;
    before(async () => {
      served = await serveCopy();
    });
    after(async () => {
      await served.stop();
    });
    const launch = async (query = '', { offline = false } = {}) => {
      if (offline) await served.stop();
      else await served.resume();
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(error.message));
      await page.setOfflineMode(offline);
      await page.goto(served.url + query);
      return { page, errors };
    };
    const started = (page) => waitInPage(page, () => window.stashFirstFrameAt !== undefined, 60000);
    const statusOf = (page) => evaluate(page, () => document.getElementById('status').textContent);
    // Every file each kept copy holds, by cache.
    const keptFiles = (page) => evaluate(page, async () => {
      const kept = {};
      for (const name of await caches.keys())
        kept[name] = (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname).sort();
      return kept;
    });
    // Launches once online (and again to make its worker the one that
    // serves), until the worker of the language has kept its copy.
    const keptAfterVisit = async (query) => {
      const worker = `sw.js?lang=${new URLSearchParams(query).get('lang') || 'en'}`;
      for (let visit = 0; visit < 2; ++visit) {
        const { page } = await launch(query);
        await started(page);
        await waitInPage(page, async (script) => {
          const registration = await navigator.serviceWorker.getRegistration();
          return !!registration && !registration.installing && [registration.waiting, registration.active]
            .some((kept) => kept?.scriptURL.endsWith(script) && ['installed', 'activated'].includes(kept.state));
        }, 60000, worker);
        await page.close();
      }
    };
    // Asks the page's worker, as the page does, until it finds its copy
    // whole, every file with its sum.
    const copyWhole = (page) => waitInPage(page, () => new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (event) => resolve(event.data === 'whole');
      navigator.serviceWorker.controller.postMessage({ stash: 'repair', sums: true }, [channel.port2]);
    }), 60000);
    test.beforeEach(async () => {
      context = await session.browser.createBrowserContext();
    });
    test.afterEach(async () => {
      await context.close();
    });

    test('a kept file that is damaged is dropped and fetched again online; offline the page says the copy is damaged',
      { timeout: kTestMs }, async () => {
        await keptAfterVisit('');
        const damage = async () => {
          const { page } = await launch('');
          await started(page);
          await evaluate(page, async () => {
            const [name] = await caches.keys();
            await (await caches.open(name)).put('stash.wasm',
              new Response(new Uint8Array(7), { headers: { 'Content-Type': 'application/wasm' } }));
          });
          await page.close();
        };
        // Online, the launch that meets it starts all the same.
        await damage();
        const { page: repaired } = await launch('');
        await started(repaired);
        await repaired.close();

        await damage();
        const { page: offline } = await launch('', { offline: true });
        await waitInPage(offline, () => /damaged/.test(document.getElementById('status').textContent), 60000);
        assert.match(await statusOf(offline), /offline copy .*damaged.*online/i);
        await offline.close();

        const { page: online } = await launch('');
        await started(online);
        await copyWhole(online);
        await online.close();
        const { page: again, errors } = await launch('', { offline: true });
        await started(again);
        assert.deepEqual(errors, []);
      });

    test('a deleted offline copy is made again whole at the next online launch', { timeout: kTestMs }, async () => {
      await keptAfterVisit('');
      const { page: first } = await launch('');
      await started(first);
      const whole = await keptFiles(first);
      await evaluate(first, async () => {
        for (const name of await caches.keys()) await caches.delete(name);
      });
      await first.close();
      // Offline before that, even the page is gone: its worker says why.
      const { page: gone } = await launch('', { offline: true });
      await waitInPage(gone, () => /damaged/.test(document.getElementById('status')?.textContent), 60000);
      assert.match(await statusOf(gone), /offline copy .*damaged.*online/i);
      await gone.close();

      const { page: online } = await launch('');
      await started(online);
      await copyWhole(online);
      assert.deepEqual(await keptFiles(online), whole);
      await online.close();
      const { page: offline, errors } = await launch('', { offline: true });
      await started(offline);
      assert.deepEqual(errors, []);
    });

    test('each language the player opened stays playable offline, and loading never counts past 100 %',
      { timeout: kTestMs }, async () => {
        await keptAfterVisit('?lang=ko');
        await keptAfterVisit('?lang=ja');
        for (const language of ['ko', 'ja']) {
          const { page, errors } = await launch(`?lang=${language}`, { offline: true });
          const shown = [];
          await page.exposeFunction('noteStatus', (text) => shown.push(text));
          await evaluate(page, () => new MutationObserver(() => window.noteStatus(document.getElementById('status').textContent))
            .observe(document.getElementById('status'), { childList: true, characterData: true, subtree: true }));
          await started(page);
          await waitInPage(page, () => Promise.race([Module.stashPictures.whenAllArrived.then(() => true),
            new Promise((resolve) => setTimeout(() => resolve(false), 500))]), 60000);
          assert.deepEqual(shown.filter((text) => /(\d+)%/.exec(text)?.[1] > 100), [], language);
          assert.deepEqual(errors, [], language);
          await page.close();
        }
      });
  });

  test('a new build served over the old one is played from the next launch on, and the old one\'s copy goes',
    { timeout: kTestMs }, async () => {
      const served = await serveCopy();
      const context = await session.browser.createBrowserContext();
      try {
        const launch = async (query = '') => {
          const page = await context.newPage();
          await page.setViewport({ ...kPhone, hasTouch: true });
          // Where the game says the player is (0 a stage, 1 the title or
          // the grid, 2 elsewhere) is the test's to set: setPlace(n).
          await page.evaluateOnNewDocument(() => {
            let place = 0, module;
            window.setPlace = (n) => { place = n; };
            Object.defineProperty(window, 'Module', { configurable: true, get: () => module, set(value) {
              module = value;
              Object.defineProperty(module, '_stash_web_place', { configurable: true, get: () => () => place, set() {} });
            } });
          });
          await page.goto(served.url + query);
          await waitInPage(page, () => window.stashFirstFrameAt !== undefined, 60000);
          return page;
        };
        const isNext = (page) => evaluate(page, () => document.querySelector('meta[name=build]') !== null);

        const first = await launch();
        const [oldCopy] = await offlineCopyKept(first);
        await first.close();
        // The next build: its page changed, the build named anew.
        const index = path.join(served.folder, 'index.html');
        fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<title>', '<meta name="build" content="next"><title>'));
        stampBuild(served.folder);

        // A launch meanwhile still plays the build it found, and takes the new
        // one in. It tells of it in the player's language, not in a stage.
        const second = await launch('?lang=ja');
        assert.equal(await isNext(second), false);
        await waitInPage(second, async () => (await navigator.serviceWorker.getRegistration())?.waiting?.state === 'installed',
          60000);
        await framesPass(second, 60);
        assert.deepEqual(await noticesOf(second), []);
        await evaluate(second, () => window.setPlace(2));
        await waitInPage(second, () => document.querySelector('.notice') !== null, 5000);
        assert.deepEqual(await noticesOf(second), ['新しいバージョンの準備ができました：次にゲームを開いたときから始まります。']);
        // Once: the same build is not told of again.
        await second.reload();
        await waitInPage(second, () => window.stashFirstFrameAt !== undefined, 60000);
        await evaluate(second, () => window.setPlace(1));
        await waitInPage(second, async () => (await navigator.serviceWorker.getRegistration())?.waiting?.state === 'installed',
          60000);
        await framesPass(second, 60);
        assert.deepEqual(await noticesOf(second), []);
        await second.close();

        const third = await launch();
        assert.equal(await isNext(third), true);
        // Each language opened (English, then Japanese) is kept, all of the
        // new build: the old build's copy is gone.
        const copies = await offlineCopyKept(third);
        assert.equal(copies.includes(oldCopy), false);
        assert.equal(new Set(copies.map((name) => name.replace(/-(en|ko|ja)$/, ''))).size, 1, copies.join(' '));

        // On the title or the grid the notice offers to start the new build
        // at once, which reloads the page on it.
        fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('content="next"', 'content="after"'));
        stampBuild(served.folder);
        await evaluate(third, () => window.setPlace(1));
        await evaluate(third, async () => (await navigator.serviceWorker.getRegistration()).update());
        await waitInPage(third, () => document.querySelector('.notice button') !== null, 60000);
        assert.deepEqual(await noticesOf(third), ['A new version of the game is ready.Start it now']);
        await Promise.all([third.waitForNavigation(), third.click('.notice button')]);
        await waitInPage(third, () => window.stashFirstFrameAt !== undefined, 60000);
        assert.equal(await evaluate(third, () => document.querySelector('meta[name=build]').content), 'after');
      } finally {
        await context.close();
        await served.stop();
      }
    });

  test('the first touch in a phone\'s browser asks for the full screen once, a refusal changes nothing, a desktop is not asked',
    { timeout: kTestMs }, async () => {
      const cases = [{ viewport: kPhone, asked: 1 }, { viewport: { width: 1280, height: 720, hasTouch: false }, asked: 0 }];
      for (const { viewport, asked } of cases) {
        const { page, logs } = await newPage(session, {
          viewport,
          // As a browser that says no.
          beforeLoad: () => {
            window.fullscreenAsked = 0;
            Element.prototype.requestFullscreen = function () {
              window.fullscreenAsked += 1;
              return Promise.reject(new TypeError('not allowed'));
            };
          },
        });
        await page.goto(session.url);
        await waitInPage(page, () => window.stashFirstFrameAt !== undefined, 60000);
        const centre = clientPoint(await canvasFit(page), 320, 568);
        for (let i = 0; i < 2; ++i) {
          if (viewport.hasTouch === false) await page.mouse.click(centre.x, centre.y);
          else await page.touchscreen.tap(centre.x, centre.y);
          await framesPass(page, 5);
        }
        assert.equal(await evaluate(page, () => window.fullscreenAsked), asked);
        await framesPass(page, 30);
        assert.deepEqual(logs.errors, []);
        await page.browserContext().close();
      }
    });

  test('a phone held sideways shows a cue to turn it, gone once upright; a desktop window never does',
    { timeout: kTestMs }, async () => {
      const sideways = { ...kPhone, width: kPhone.height, height: kPhone.width };
      const cases = [
        { name: 'phone sideways', viewports: [sideways], shown: true },
        { name: 'phone turned back', viewports: [sideways, kPhone], shown: false },
        { name: 'desktop landscape', viewports: [{ width: 1280, height: 720, hasTouch: false }], shown: false },
        { name: 'low desktop window', viewports: [{ width: 800, height: 400, hasTouch: false }], shown: false },
      ];
      for (const { name, viewports, shown } of cases) {
        const { page } = await newPage(session, { viewport: viewports[0] });
        await page.goto(session.url);
        await waitInPage(page, () => window.stashFirstFrameAt !== undefined, 60000);
        for (const viewport of viewports.slice(1)) await page.setViewport({ hasTouch: true, ...viewport });
        const cue = await evaluate(page, () => {
          const turn = document.getElementById('turn');
          return { shown: getComputedStyle(turn).display !== 'none', text: turn.textContent };
        });
        assert.equal(cue.shown, shown, name);
        assert.match(cue.text, /Turn your phone upright/);
        await page.browserContext().close();
      }
    });
});
