// Debian's Chromium, headless, with the built page served on the loopback
// address: a fresh browser profile per test, the page's console collected.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import { serve } from '../../../src/web/serve.mjs';

const kChromium = process.env.CHROMIUM || '/usr/bin/chromium';
// How long the page may take to load and start.
const kStartMs = 60000;

export const kPortrait = { width: 640, height: 1136 };

export function webFolder() {
  const folder = path.resolve(process.env.STASH_WEB_DIR || 'build-web/web');
  if (!fs.existsSync(path.join(folder, 'stash.js')))
    throw new Error(`no built page in ${folder}: build the browser game first (set STASH_WEB_DIR)`);
  return folder;
}

// The built page copied into a folder of its own and served from there, so
// that a test can change the build or take the server away (and bring it
// back at the same address: the page's offline copy is kept by address).
export async function serveCopy() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'stash-web-build-'));
  fs.cpSync(webFolder(), folder, { recursive: true });
  let { server, url } = await serve(folder, 0);
  const port = Number(new URL(url).port);
  return {
    folder,
    url,
    stop() {
      if (!server.listening) return Promise.resolve();
      const closed = new Promise((resolve) => server.close(resolve));
      server.closeAllConnections();
      return closed;
    },
    async resume() {
      if (!server.listening) ({ server } = await serve(folder, port));
    },
  };
}

// One browser and one server for a whole test file.
export async function startBrowser() {
  const { server, url } = await serve(webFolder(), 0);
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    headless: true,
    args: [
      '--no-sandbox',
      // As on a phone: no sound until the player touches the page.
      '--autoplay-policy=document-user-activation-required',
      // WebGL in software, as the machines here have no graphics card.
      '--enable-unsafe-swiftshader',
    ],
  });
  return {
    url,
    browser,
    async stop() {
      await browser.close();
      await new Promise((resolve) => server.close(resolve));
    },
  };
}

// A page of its own profile (storage starts empty), with its console kept:
// trace lines (a frame count, then the event) apart from everything else.
// The viewport has a touch screen unless it says hasTouch: false.
export async function newPage(session, { viewport = kPortrait, beforeLoad } = {}) {
  const context = await session.browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ deviceScaleFactor: 1, hasTouch: true, ...viewport });
  const logs = { trace: [], other: [], errors: [] };
  page.on('console', (message) => {
    const text = message.text();
    if (message.type() === 'log' && /^\d+ /.test(text)) logs.trace.push(text);
    else logs.other.push(`${message.type()}: ${text}`);
  });
  page.on('pageerror', (error) => logs.errors.push(error.message));
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  return { page, context, logs };
}

const sessions = new WeakMap();

// Runs fn(...args) in the page and answers its value. Unlike page.evaluate,
// the call does not count as the player's touch, which would let the page
// make sound before anybody has touched it.
export async function evaluate(page, fn, ...args) {
  if (!sessions.has(page)) sessions.set(page, await page.createCDPSession());
  const { result, exceptionDetails } = await sessions.get(page).send('Runtime.evaluate', {
    expression: `(${fn})(...${JSON.stringify(args)})`,
    awaitPromise: true,
    returnByValue: true,
    userGesture: false,
  });
  if (exceptionDetails) throw new Error(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
  return result.value;
}

// Polls fn(...args) in the page until it answers true.
export async function waitInPage(page, fn, timeoutMs = 5000, ...args) {
  const deadline = Date.now() + timeoutMs;
  while (!(await evaluate(page, fn, ...args))) {
    if (Date.now() > deadline) throw new Error(`the page never answered true to ${fn}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Waits until the game in test mode takes calls (after a load or a reload).
export function testModeReady(page) {
  return waitInPage(page, () => window.stashReady === true, kStartMs);
}

// Loads the page in test mode.
export async function openTestMode(session, page, query = '') {
  await page.goto(`${session.url}?test${query}`);
  await testModeReady(page);
}

// The trace so far, once every console line the page has sent is in.
export async function settledTrace(page, logs) {
  const marker = `#settled ${Math.random()}`;
  await evaluate(page, (text) => console.log(text), marker);
  const deadline = Date.now() + 5000;
  while (!logs.other.includes(`log: ${marker}`) && Date.now() < deadline)
    await new Promise((resolve) => setTimeout(resolve, 10));
  return [...logs.trace];
}
