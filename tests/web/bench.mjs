// Speed figures of the browser game in Debian's headless Chromium (software
// WebGL), on the normal page, not the test mode, for a returning player:
// - the page's download: what comes before the first frame, and everything
//   once the stage has been played a while;
// - the time from the start of the navigation to the first frame drawn;
// - on the stage grid and in stage 1, what one displayed frame costs the
//   game (events, logic frames and drawing), and how many frames are drawn
//   and how many logic frames run in a second of real time.
// A phone held upright with a touch screen is measured with the page's
// processor slowed down 1, 4 and 6 times (as a phone's is against this
// machine's), a desktop window at full speed.
//
//   STASH_WEB_DIR=build-web/web node tests/web/bench.mjs [RUNS]
//
// Figures only, no verdict: they vary with the machine.

import { evaluate, newPage, startBrowser, waitInPage } from './lib/browser.mjs';
import { canvasFit, clientPoint } from './lib/script.mjs';

const kRuns = Number(process.argv[2] || 3);
const kPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const kDesktop = { width: 1280, height: 720, deviceScaleFactor: 1, hasTouch: false };
const kCases = [
  { name: 'phone 390x844 at 3x, processor at 1x', viewport: kPhone, slowdown: 1 },
  { name: 'phone 390x844 at 3x, processor at 4x slower', viewport: kPhone, slowdown: 4 },
  { name: 'phone 390x844 at 3x, processor at 6x slower', viewport: kPhone, slowdown: 6 },
  { name: 'desktop 1280x720, processor at 1x', viewport: kDesktop, slowdown: 1 },
];
const kSampleMs = 5000;
// Waits in logic frames, so a slowed page gets the same screens as a fast one.
const kTitleFrames = 175;  // the logo, then the title's start button rising
const kToGridFrames = 60;  // the title's fade-out, the grid's fade-in
const kToStageFrames = 300;  // the card, then the stage's room fading in

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

async function framesPass(page, count) {
  const from = await evaluate(page, () => Module._stash_web_logic_frames());
  await waitInPage(page, (until) => Module._stash_web_logic_frames() >= until, 120000, from + count);
}

async function touch(page, x, y) {
  const point = clientPoint(await canvasFit(page), x, y);
  if (page.viewport().hasTouch) await page.touchscreen.tap(point.x, point.y);
  else await page.mouse.click(point.x, point.y);
}

// What the game's frames cost over a few seconds of the screen on show.
async function sample(page) {
  const before = await evaluate(page, () => {
    Module._stash_web_frame_cost_reset();
    return { logic: Module._stash_web_logic_frames(), at: performance.now() };
  });
  await sleep(kSampleMs);
  const after = await evaluate(page, () => ({
    mean: Module._stash_web_frame_cost_mean(),
    longest: Module._stash_web_frame_cost_longest(),
    displayed: Module._stash_web_frames_measured(),
    logic: Module._stash_web_logic_frames(),
    at: performance.now(),
  }));
  const seconds = (after.at - before.at) / 1000;
  return {
    mean: after.mean,
    longest: after.longest,
    drawnPerSecond: after.displayed / seconds,
    logicPerSecond: (after.logic - before.logic) / seconds,
  };
}

async function measure(session, { viewport, slowdown }) {
  const { page } = await newPage(session, {
    viewport,
    // A returning player, sound on, the how-to-play popup seen: the logo
    // leads to the title, stage 1 straight to its room.
    beforeLoad: () => {
      for (const [key, value] of [['storycnt', 1], ['mystage', 25], ['tutorialcnt', 1], ['backgroundsoundonoff', 1],
        ['effectsoundonoff', 1]])
        localStorage.setItem(`stash.${key}`, String(value));
    },
  });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: slowdown });
  let bytes = 0;
  cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });

  await page.goto(session.url);
  await waitInPage(page, () => window.stashFirstFrameAt !== undefined, 120000);
  const firstFrameBytes = bytes;
  const firstFrameMs = await evaluate(page, () => window.stashFirstFrameAt);

  await framesPass(page, kTitleFrames);
  await touch(page, 320, 140);  // the start button
  await framesPass(page, kToGridFrames);
  const grid = await sample(page);
  await touch(page, 80, 750);  // stage 1: its picture, then its card
  await framesPass(page, 5);
  await touch(page, 80, 750);
  await framesPass(page, kToStageFrames);
  const stage = await sample(page);
  await page.browserContext().close();
  return { firstFrameBytes, totalBytes: bytes, firstFrameMs, grid, stage };
}

function screenLine(figures) {
  return `${figures.mean.toFixed(2)} ms a frame (longest ${figures.longest.toFixed(2)} ms), ` +
    `${figures.drawnPerSecond.toFixed(1)} drawn and ${figures.logicPerSecond.toFixed(1)} logic frames/s`;
}

const session = await startBrowser();
try {
  for (const { name, ...setting } of kCases) {
    console.log(name);
    const runs = [];
    for (let i = 0; i < kRuns; ++i) runs.push(await measure(session, setting));
    for (const [i, run] of runs.entries())
      console.log(`  run ${i + 1}: first frame after ${run.firstFrameMs.toFixed(0)} ms, ${kib(run.firstFrameBytes)} ` +
        `before it, ${kib(run.totalBytes)} in all; grid ${screenLine(run.grid)}; stage 1 ${screenLine(run.stage)}`);
    const pick = (get) => median(runs.map(get));
    const medianOf = (screen) => ({
      mean: pick((run) => run[screen].mean),
      longest: pick((run) => run[screen].longest),
      drawnPerSecond: pick((run) => run[screen].drawnPerSecond),
      logicPerSecond: pick((run) => run[screen].logicPerSecond),
    });
    console.log(`  median of ${kRuns}: ${kib(pick((run) => run.firstFrameBytes))} before the first frame, ` +
      `${kib(pick((run) => run.totalBytes))} in all; first frame ${pick((run) => run.firstFrameMs).toFixed(0)} ms; ` +
      `grid ${screenLine(medianOf('grid'))}; stage 1 ${screenLine(medianOf('stage'))}`);
  }
} finally {
  await session.stop();
}
