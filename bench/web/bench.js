// Browser figures of the web build in headless Chromium as a 412x915 CSS-pixel phone at
// 2.625 device pixels per CSS pixel (a 1082x2402 canvas), for one or more builds side by side:
//  - tap to first changed pixel (the first frame copied into the canvas after the touch end)
//    for a screen swipe, a popup and a board tap, and the longest wait for a frame in the
//    300 ms after the tap (a loop that goes on sleeping after the tap shows here);
//  - the work of each animation frame (the game's step, painting and the copy into the
//    canvas) during a screen swipe and a popup zoom, and the intervals between the frames
//    drawn, none left out;
//  - the first frame after load, cold (a new browser profile) and warm (from the service
//    worker), at CPU x1 and x4 (DevTools throttling);
//  - save writes per minute of steady play (a move every two seconds);
//  - the page's CPU while idle.
//
// Usage: node bench.js SITE_DIR [SITE_DIR...]   (run_web_bench.sh builds the site first)
'use strict';
const path = require('path');
const root = path.resolve(__dirname, '../..');
const puppeteer = require(path.join(root, 'tests/web/node_modules/puppeteer-core'));
const {serve} = require(path.join(root, 'tests/web/server'));

const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const USER_AGENT = 'Mozilla/5.0 (Linux; Android 14) Mobile';
const REPEATS = 8;
const PLAY_SECONDS = 30;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function quantile(values, q) {
  const sorted = values.slice().sort((a, b) => a - b);
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}
const median = (values) => quantile(values, 0.5);

async function rectOf(page, pattern) {
  const target = await page.evaluate((source) => {
    const re = new RegExp(source);
    const d = window.sudoku.dumpScene();
    const o = d.objects.find((x) => x.activeInHierarchy && x.alpha > 0 && re.test(x.path));
    return o && o.rect;
  }, pattern.source);
  if (!target) throw new Error(`nothing visible at ${pattern}`);
  return target;
}

async function tapPath(page, pattern) {
  const r = await rectOf(page, pattern);
  await page.touchscreen.tap(r.x + r.width / 2, r.y + r.height / 2);
}

// Installed before the page's scripts: every animation-frame callback (start, duration,
// whether it copied pixels into the canvas), every copy and every touch end.
function recordFrames() {
  window.benchFrames = [];
  window.benchPaints = [];
  window.benchTouchEnds = [];
  let painted = false;
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    painted = true;
    window.benchPaints.push(performance.now());
    return put.apply(this, args);
  };
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => raf((time) => {
    const start = performance.now();
    painted = false;
    callback(time);
    window.benchFrames.push([start, performance.now() - start, painted]);
  });
  document.addEventListener('touchend', (event) => window.benchTouchEnds.push(event.timeStamp), true);
  Object.defineProperty(window, 'sudoku', {
    configurable: true,
    set(value) {
      window.benchFirstFrame = performance.now();
      Object.defineProperty(window, 'sudoku', {value, writable: true, configurable: true});
    },
  });
}

// Runs `action` REPEATS times; per tap: the first frame drawn after it, the longest wait for a
// frame in the 300 ms after it, the work of the frames that ran a step, and the intervals
// between the frames drawn while the animation ran.
async function measureTaps(page, action, settleMs) {
  const out = {first: [], longestWait: [], work: [], intervals: []};
  for (let i = 0; i < REPEATS; ++i) {
    await action(i);
    await sleep(settleMs);
    const r = await page.evaluate((animationMs) => {
      const tapped = window.benchTouchEnds[window.benchTouchEnds.length - 1];
      const paints = window.benchPaints.filter((t) => t > tapped && t < tapped + 300).map((t) => t - tapped);
      const times = [0].concat(paints);
      let longest = 300 - times[times.length - 1];
      for (let k = 1; k < times.length; ++k) longest = Math.max(longest, times[k] - times[k - 1]);
      const frames = window.benchFrames.filter(([t]) => t >= tapped && t <= tapped + animationMs);
      const drawn = frames.filter(([, , painted]) => painted).map(([t]) => t);
      const intervals = [];
      for (let k = 1; k < drawn.length; ++k) intervals.push(drawn[k] - drawn[k - 1]);
      // Frames that ran a step (idle animation frames skip it and cost microseconds).
      const work = frames.filter(([, ms]) => ms > 0.5).map(([, ms]) => ms);
      return {first: paints.length ? paints[0] : Infinity, longest, work, intervals};
    }, 450);
    out.first.push(r.first);
    out.longestWait.push(r.longest);
    out.work.push(...r.work);
    out.intervals.push(...r.intervals);
  }
  return out;
}

async function cpuShare(page, seconds) {
  const before = await page.metrics();
  await sleep(seconds * 1000);
  const after = await page.metrics();
  return (after.TaskDuration - before.TaskDuration) / seconds;
}

async function newPhonePage(context, throttle) {
  const page = await context.newPage();
  await page.emulate({viewport: PHONE, userAgent: USER_AGENT});
  await page.evaluateOnNewDocument(recordFrames);
  if (throttle > 1) {
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: throttle});
  }
  return page;
}

async function firstFrame(page, url, reload) {
  if (reload) await page.reload();
  else await page.goto(url);
  await page.waitForFunction(() => window.benchFirstFrame, {timeout: 60000});
  return page.evaluate(() => window.benchFirstFrame);
}

// Cold: the first visit of a new profile; warm: the median of three later loads, from the
// service worker.
async function loadTimes(browser, url, throttle) {
  const context = await browser.createBrowserContext();
  try {
    const page = await newPhonePage(context, throttle);
    const cold = await firstFrame(page, url, false);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(500);
    const warm = [];
    for (let i = 0; i < 3; ++i) warm.push(await firstFrame(page, url, true));
    return {cold, warm: median(warm)};
  } finally {
    await context.close();
  }
}

const cellPattern = (r, c) => new RegExp(`/board/cells/cell_${r}_${c}$`);

// The board as the scene shows it: numbers by cell, 0 for blank.
async function blankCells(page) {
  return page.evaluate(() => {
    const d = window.sudoku.dumpScene();
    const out = [];
    for (const o of d.objects) {
      const m = /\/board\/cells\/cell_(\d+)_(\d+)\/number$/.exec(o.path);
      if (m && o.activeInHierarchy && (!o.text || o.text === '')) out.push([Number(m[1]), Number(m[2])]);
    }
    return out;
  });
}

// A move every two seconds for PLAY_SECONDS: a number into a blank cell, then erased.
async function saveWritesPerMinute(page) {
  const blanks = await blankCells(page);
  if (blanks.length === 0) return NaN;
  const [r, c] = blanks[0];
  await tapPath(page, cellPattern(r, c));
  const count = () => page.evaluate(() => (window.sudoku.saveWrites ? window.sudoku.saveWrites() : NaN));
  const before = await count();
  const started = Date.now();
  for (let i = 0; Date.now() - started < PLAY_SECONDS * 1000; ++i) {
    if (i % 2 === 0) await tapPath(page, /number_buttons\/number_button$/);
    else await tapPath(page, /controls\/erase_button$/);
    await sleep(2000);
  }
  return ((await count()) - before) * 60 / ((Date.now() - started) / 1000);
}

async function benchSite(browser, dir) {
  const site = await serve(dir);
  const figures = {};
  try {
    for (const throttle of [1, 4]) {
      const {cold, warm} = await loadTimes(browser, site.url, throttle);
      figures[`first frame, cold, CPU x${throttle}`] = cold;
      figures[`first frame, warm, CPU x${throttle}`] = warm;
    }
    const context = await browser.createBrowserContext();
    const page = await newPhonePage(context, 1);
    await firstFrame(page, site.url, false);
    await sleep(1500);
    figures['idle CPU, main screen (% of a core)'] = 100 * await cpuShare(page, 10);

    const swipe = await measureTaps(page, async (i) => {
      await tapPath(page, i % 2 === 0 ? /screens\/main\/stats_button$/ : /top_bar\/back_button$/);
    }, 800);
    const popup = await measureTaps(page, async (i) => {
      await tapPath(page, i % 2 === 0 ? /screens\/main\/settings_button$/ : /popups\/settings\/panel\/done_button$/);
    }, 800);
    await tapPath(page, /screens\/main\/group_6x6$/);
    await sleep(1500);
    const board = await measureTaps(page, async (i) => {
      await tapPath(page, cellPattern(i % 6, (i * 5) % 6));
    }, 400);
    for (const [name, m] of [['swipe', swipe], ['popup', popup], ['board tap', board]]) {
      figures[`${name}: tap to first changed pixel, median`] = median(m.first);
      // A board tap starts no animation: nothing to draw after its frame.
      if (m !== board) figures[`${name}: longest wait for a frame in 300 ms after the tap, median`] = median(m.longestWait);
    }
    for (const [name, m] of [['swipe', swipe], ['popup zoom', popup]]) {
      figures[`${name}: work per frame, median`] = median(m.work);
      figures[`${name}: work per frame, p95`] = quantile(m.work, 0.95);
      figures[`${name}: interval between frames drawn, median`] = median(m.intervals);
      figures[`${name}: interval between frames drawn, p95`] = quantile(m.intervals, 0.95);
    }
    figures['idle CPU, game screen, clock ticking (% of a core)'] = 100 * await cpuShare(page, 10);
    figures['save writes per minute of steady play (a move every 2 s)'] = await saveWritesPerMinute(page);
    await context.close();
  } finally {
    await site.close();
  }
  return figures;
}

async function main() {
  const dirs = process.argv.slice(2);
  if (dirs.length === 0) dirs.push(path.join(root, 'build-web/site'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args});
  const results = [];
  try {
    for (const dir of dirs) results.push(await benchSite(browser, dir));
  } finally {
    await browser.close();
  }
  const names = Object.keys(results[0]);
  const width = Math.max(...names.map((n) => n.length));
  console.log(`${''.padEnd(width)}  ${dirs.map((d, i) => `[${i + 1}]`.padStart(9)).join('')}   (ms unless said)`);
  for (const name of names) {
    console.log(`${name.padEnd(width)}  ${results.map((r) => r[name].toFixed(1).padStart(9)).join('')}`);
  }
  dirs.forEach((d, i) => console.log(`[${i + 1}] ${d}`));
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
