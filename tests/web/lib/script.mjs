// Reads stash-play scripts and plays them on the page's test mode: the
// commands that are input become real pointer and key events at the canvas
// point where the design point is drawn; the others call the functions the
// test mode exports (src/web/TestSession.cpp).
//
// Lines that begin with "#!web " are for the browser alone (stash-play takes
// them for comments): "#!web viewport W H" resizes the window, and
// "#!web bardrag left|right|top|bottom X Y [X2 Y2]" presses in that bar
// beside the design point (X, Y) and slides onto it (or onto (X2, Y2))
// before letting go, which must be no touch at all.

import fs from 'node:fs';

import { evaluate } from './browser.mjs';

const kDesign = { width: 640, height: 1136 };

export class ScriptError extends Error {
  constructor(line, message) {
    super(`line ${line}: ${message}`);
  }
}

const kArity = {
  lang: 1, time: 1, set: 2, boot: 0, frames: 1, down: 2, move: 2, up: 2, tap: 2, drag: 4, back: 0,
  background: 0, foreground: 0, wait: [1, 2], get: 1, expect: 2, key: [1, 2], button: [1, 2],
};

// stash-play's key names as the browser names the keys.
const kKeys = {
  left: ['ArrowLeft'], right: ['ArrowRight'], up: ['ArrowUp'], down: ['ArrowDown'], tab: ['Tab'],
  'shift+tab': ['Shift', 'Tab'], enter: ['Enter'], space: ['Space'], d: ['KeyD'], escape: ['Escape'],
  backspace: ['Backspace'],
};

// A key pressed and let go, or (down, up) only one of the two; a
// modifier goes down before the key and up after it.
async function pressKey(page, line, name, phase) {
  const keys = kKeys[name];
  if (!keys) throw new ScriptError(line, `unknown key '${name}'`);
  if (phase !== undefined && phase !== 'down' && phase !== 'up')
    throw new ScriptError(line, `key ${name} takes 'down' or 'up' after it, not '${phase}'`);
  if (phase !== 'up') for (const key of keys) await page.keyboard.down(key);
  if (phase !== 'down') for (const key of [...keys].reverse()) await page.keyboard.up(key);
}
const kWebArity = { viewport: 2, bardrag: [3, 5] };

// One command per line, as stash-play reads them: { line, name, args }.
export function parseScript(text) {
  const commands = [];
  text.split('\n').forEach((raw, index) => {
    const line = index + 1;
    const web = raw.trimStart().startsWith('#!web ');
    const words = (web ? raw.trimStart().slice('#!web '.length) : raw.replace(/#.*/, '')).trim().split(/\s+/);
    if (words[0] === '') return;
    const [name, ...args] = words;
    const arity = (web ? kWebArity : kArity)[name];
    if (arity === undefined) throw new ScriptError(line, `${web ? 'browser ' : ''}command ${name} is not played here`);
    const [low, high] = Array.isArray(arity) ? arity : [arity, arity];
    if (args.length < low || args.length > high) throw new ScriptError(line, `${name} takes ${low} to ${high} values`);
    commands.push({ line, name: web ? `web ${name}` : name, args });
  });
  return commands;
}

export function readScript(file) {
  return parseScript(fs.readFileSync(file, 'utf8'));
}

// Where the design area lies in the canvas, as src/web/CanvasMapping.cpp
// computes it, in the page's CSS pixels.
export async function canvasFit(page) {
  const rect = await evaluate(page, () => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(rect.width / kDesign.width, rect.height / kDesign.height);
  return {
    rect,
    scale,
    left: rect.left + (rect.width - kDesign.width * scale) / 2,
    top: rect.top + (rect.height - kDesign.height * scale) / 2,
  };
}

// The whole CSS pixel whose centre falls in the design pixel of (x, y):
// column x, row 1136 - y counted from the top.
export function clientPoint(fit, x, y) {
  const column = Math.round(Number(x));
  const row = kDesign.height - Math.round(Number(y));
  return {
    x: Math.round(fit.left + (column + 0.5) * fit.scale - 0.5),
    y: Math.round(fit.top + (row + 0.5) * fit.scale - 0.5),
  };
}

// A point in the middle of one of the bars, at the height (or width) of the
// design point.
function barPoint(fit, side, x, y) {
  const inside = clientPoint(fit, x, y);
  const right = fit.rect.left + fit.rect.width;
  const bottom = fit.rect.top + fit.rect.height;
  const areaRight = fit.left + kDesign.width * fit.scale;
  const areaBottom = fit.top + kDesign.height * fit.scale;
  const middle = (from, to) => Math.floor((from + to) / 2);
  const point = {
    left: { x: middle(fit.rect.left, fit.left), y: inside.y },
    right: { x: middle(areaRight, right), y: inside.y },
    top: { x: inside.x, y: middle(fit.rect.top, fit.top) },
    bottom: { x: inside.x, y: middle(areaBottom, bottom) },
  }[side];
  if (!point) throw new Error(`no bar called ${side}`);
  return point;
}

// Presses, slides and releases with the mouse or with a finger, taking
// turns gesture by gesture, so both reach the game.
class Pointer {
  constructor(page) {
    this.page = page;
    this.gestures = 0;
    this.held = null;
  }

  async down(point) {
    this.held = this.gestures++ % 2 === 0 ? 'mouse' : 'finger';
    if (this.held === 'mouse') {
      await this.page.mouse.move(point.x, point.y);
      await this.page.mouse.down();
    } else {
      await this.page.touchscreen.touchStart(point.x, point.y);
    }
  }

  async move(point) {
    if (this.held === 'finger') await this.page.touchscreen.touchMove(point.x, point.y);
    else await this.page.mouse.move(point.x, point.y);
  }

  async up(point) {
    if (this.held === 'finger') {
      await this.page.touchscreen.touchEnd();
    } else {
      await this.page.mouse.move(point.x, point.y);
      await this.page.mouse.up();
    }
    this.held = null;
  }
}

function testCall(page, name, returns, types, args) {
  return evaluate(page, (n, r, t, a) => Module.ccall(n, r, t, a), name, returns, types, args);
}

// stash-play's language rule: "ko", "ja", anything else the default.
function languageCode(code) {
  return code === 'ko' || code === 'ja' ? code : '';
}

// A standard gamepad of the test's own, which the browser's Gamepad API
// answers with once it is plugged in (at the first button command): the
// buttons by the standard layout's numbers.
const kButtons = {
  south: 0, east: 1, west: 2, leftshoulder: 4, rightshoulder: 5, dpup: 12, dpdown: 13, dpleft: 14, dpright: 15,
};

// The game reads the pad's state as it handles its events; a test call
// that only reads a stored value lets it.
const handleEvents = (page) => testCall(page, 'stash_test_read', 'number', ['string'], ['mystage']);

async function pressButton(page, line, name, phase) {
  const index = kButtons[name];
  if (index === undefined) throw new ScriptError(line, `unknown button '${name}'`);
  if (phase !== undefined && phase !== 'down' && phase !== 'up')
    throw new ScriptError(line, `button ${name} takes 'down' or 'up' after it, not '${phase}'`);
  const plugged = await evaluate(page, () => {
    if (window.stashTestPad) return false;
    const pad = {
      id: 'Test pad', index: 0, connected: true, mapping: 'standard', timestamp: 1, axes: [0, 0, 0, 0],
      buttons: Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 })),
    };
    window.stashTestPad = pad;
    Object.defineProperty(navigator, 'getGamepads', { configurable: true, value: () => [pad] });
    const connected = new Event('gamepadconnected');
    connected.gamepad = pad;
    window.dispatchEvent(connected);
    return true;
  });
  if (plugged) await handleEvents(page);
  const set = async (down) => {
    await evaluate(page, (button, isDown) => {
      const pad = window.stashTestPad;
      pad.buttons[button] = { pressed: isDown, touched: isDown, value: isDown ? 1 : 0 };
      pad.timestamp += 1;
    }, index, down);
    await handleEvents(page);
  };
  if (phase !== 'up') await set(true);
  if (phase !== 'down') await set(false);
}

async function setPageHidden(page, hidden) {
  await evaluate(page, (isHidden) => {
    for (const [name, value] of [['hidden', isHidden], ['visibilityState', isHidden ? 'hidden' : 'visible']])
      Object.defineProperty(document, name, { configurable: true, get: () => value });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// Plays the commands on a page opened in test mode. The back key is pressed
// as Escape and Backspace in turn, or (backButton) as the browser's own back
// button. Throws a ScriptError where stash-play would fail.
export async function playScript(page, commands, { backButton = false } = {}) {
  const pointer = new Pointer(page);
  let backKeys = 0;
  for (const { line, name, args } of commands) {
    const at = async (x, y) => clientPoint(await canvasFit(page), x, y);
    switch (name) {
      case 'lang': await testCall(page, 'stash_test_language', null, ['string'], [languageCode(args[0])]); break;
      case 'time': await testCall(page, 'stash_test_time', null, ['number'], [Number(args[0])]); break;
      case 'set': await testCall(page, 'stash_test_set', null, ['string', 'number'], [args[0], Number(args[1])]); break;
      case 'boot': await testCall(page, 'stash_test_boot', 'number', [], []); break;
      case 'frames': await testCall(page, 'stash_test_frames', 'number', ['number'], [Number(args[0])]); break;
      case 'down': await pointer.down(await at(args[0], args[1])); break;
      case 'move': await pointer.move(await at(args[0], args[1])); break;
      case 'up': await pointer.up(await at(args[0], args[1])); break;
      case 'tap': {
        const point = await at(args[0], args[1]);
        await pointer.down(point);
        await pointer.up(point);
        break;
      }
      case 'drag': {
        const from = await at(args[0], args[1]);
        const to = await at(args[2], args[3]);
        await pointer.down(from);
        await pointer.move(to);
        await pointer.up(to);
        break;
      }
      case 'back':
        if (backButton) await page.goBack();
        else await page.keyboard.press(backKeys++ % 2 === 0 ? 'Escape' : 'Backspace');
        break;
      case 'key': await pressKey(page, line, args[0], args[1]); break;
      case 'button': await pressButton(page, line, args[0], args[1]); break;
      case 'background': await setPageHidden(page, true); break;
      case 'foreground': await setPageHidden(page, false); break;
      case 'wait': {
        const limit = args.length > 1 ? Number(args[1]) : 3000;
        const came = await testCall(page, 'stash_test_wait', 'number', ['string', 'number'], [args[0], limit]);
        if (!came) throw new ScriptError(line, `wait ${args[0]}: not on display after ${limit} frames`);
        break;
      }
      case 'get': await testCall(page, 'stash_test_get', 'number', ['string'], [args[0]]); break;
      case 'expect': {
        const stored = await testCall(page, 'stash_test_read', 'number', ['string'], [args[0]]);
        if (stored !== Number(args[1]))
          throw new ScriptError(line, `expect ${args[0]}: stored ${stored}, expected ${args[1]}`);
        break;
      }
      case 'web viewport':
        await page.setViewport({ ...page.viewport(), width: Number(args[0]), height: Number(args[1]) });
        // The resize reaches the game before the next display frame.
        await evaluate(page, () => new Promise((resolve) => requestAnimationFrame(() => resolve())));
        break;
      case 'web bardrag': {
        const fit = await canvasFit(page);
        const bar = barPoint(fit, args[0], args[1], args[2]);
        const onto = args.length > 3 ? clientPoint(fit, args[3], args[4]) : clientPoint(fit, args[1], args[2]);
        await pointer.down(bar);
        await pointer.move(onto);
        await pointer.up(onto);
        break;
      }
      default:
        throw new ScriptError(line, `${name} is not played here`);
    }
    if (await testCall(page, 'stash_test_ended', 'number', [], [])) break;
  }
}
