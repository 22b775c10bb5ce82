// Speed figures of the browser game in Debian's headless Chromium (software
// WebGL), on the normal page, not the test mode:
// - the page's download: what comes before the first frame, and everything
//   once the sounds have been fetched;
// - the time from the start of the navigation to the first frame drawn;
// - on the stage grid, what one displayed frame costs the game (events,
//   logic frames and drawing), and how many frames are drawn and how many
//   logic frames run in a second of real time.
//
//   STASH_WEB_DIR=build-web/web node tests/web/bench.mjs [RUNS]
//
// Figures only, no verdict: they vary with the machine.

import { evaluate, newPage, startBrowser, waitInPage } from './lib/browser.mjs';
import { clientPoint } from './lib/script.mjs';

const kRuns = Number(process.argv[2] || 3);
// A phone held upright and a desktop window, in CSS pixels.
const kWindows = [
  { name: 'phone 390x844 at 3x', viewport: { width: 390, height: 844, deviceScaleFactor: 3 } },
  { name: 'desktop 1280x720', viewport: { width: 1280, height: 720, deviceScaleFactor: 1 } },
];
const kSampleMs = 5000;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

async function measure(session, viewport) {
  const { page } = await newPage(session, {
    viewport,
    // A returning player, sound on: the logo leads to the title, not the story.
    beforeLoad: () => {
      for (const [key, value] of [['storycnt', 1], ['mystage', 25], ['backgroundsoundonoff', 1], ['effectsoundonoff', 1]])
        localStorage.setItem(`stash.${key}`, String(value));
    },
  });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  let bytes = 0;
  let firstFrameBytes = null;
  cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; });

  await page.goto(session.url);
  await waitInPage(page, () => window.stashFirstFrameAt !== undefined, 60000);
  firstFrameBytes = bytes;
  const firstFrameMs = await evaluate(page, () => window.stashFirstFrameAt);

  // Logo (70 frames), then the title's start button rises (100 frames).
  await sleep(3500);
  const fit = await evaluate(page, () => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    const scale = Math.min(r.width / 640, r.height / 1136);
    return { scale, left: r.left + (r.width - 640 * scale) / 2, top: r.top + (r.height - 1136 * scale) / 2 };
  });
  const start = clientPoint(fit, 320, 140);
  await page.mouse.click(start.x, start.y);
  // The title fades out for 37 frames, the grid fades in for 9.
  await sleep(1500);
  const before = await evaluate(page, () => {
    Module._stash_web_frame_cost_reset();
    return { logic: Module._stash_web_logic_frames(), at: performance.now() };
  });
  await sleep(kSampleMs);
  const grid = await evaluate(page, () => ({
    mean: Module._stash_web_frame_cost_mean(),
    longest: Module._stash_web_frame_cost_longest(),
    displayed: Module._stash_web_frames_measured(),
    logic: Module._stash_web_logic_frames(),
    at: performance.now(),
  }));
  const seconds = (grid.at - before.at) / 1000;
  await page.browserContext().close();
  return {
    firstFrameBytes,
    totalBytes: bytes,
    firstFrameMs,
    mean: grid.mean,
    longest: grid.longest,
    displayedPerSecond: grid.displayed / seconds,
    logicPerSecond: (grid.logic - before.logic) / seconds,
  };
}

const session = await startBrowser();
try {
  for (const { name, viewport } of kWindows) {
  console.log(name);
  const runs = [];
  for (let i = 0; i < kRuns; ++i) runs.push(await measure(session, viewport));
  for (const [i, run] of runs.entries())
    console.log(`run ${i + 1}: first frame after ${run.firstFrameMs.toFixed(0)} ms, ${kib(run.firstFrameBytes)} before it, ` +
      `${kib(run.totalBytes)} in all; grid frame ${run.mean.toFixed(2)} ms mean, ${run.longest.toFixed(2)} ms longest, ` +
      `${run.displayedPerSecond.toFixed(1)} drawn frames/s, ${run.logicPerSecond.toFixed(1)} logic frames/s`);
  const pick = (name) => median(runs.map((run) => run[name]));
  console.log(`median of ${kRuns}: download ${kib(pick('firstFrameBytes'))} to the first frame, ${kib(pick('totalBytes'))} ` +
    `with every sound; first frame ${pick('firstFrameMs').toFixed(0)} ms; stage grid ${pick('mean').toFixed(2)} ms ` +
    `per frame (longest ${pick('longest').toFixed(2)} ms), ${pick('displayedPerSecond').toFixed(1)} drawn and ` +
    `${pick('logicPerSecond').toFixed(1)} logic frames/s`);
  }
} finally {
  await session.stop();
}
