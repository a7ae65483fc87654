// Browser figures of the web build in headless Chromium as a 412x915 CSS-pixel phone at
// 2.625 device pixels per CSS pixel (a 1082x2402 canvas): the work of each animation frame
// (the game's step, painting and the copy into the canvas) during a screen swipe and a popup
// zoom, the time to the first frame after load, and the page's CPU while idle.
//
// Usage: node bench.js SITE_DIR   (run_web_bench.sh builds the site first)
'use strict';
const path = require('path');
const root = path.resolve(__dirname, '../..');
const puppeteer = require(path.join(root, 'tests/web/node_modules/puppeteer-core'));
const {serve} = require(path.join(root, 'tests/web/server'));

const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const REPEATS = 6;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function quantile(values, q) {
  const sorted = values.slice().sort((a, b) => a - b);
  if (sorted.length === 0) return NaN;
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

const visible = (o) => o.activeInHierarchy && o.alpha > 0;

async function tapPath(page, pattern) {
  const target = await page.evaluate((source) => {
    const re = new RegExp(source);
    const d = window.sudoku.dumpScene();
    const o = d.objects.find((x) => x.activeInHierarchy && x.alpha > 0 && re.test(x.path));
    return o && o.rect;
  }, pattern.source);
  if (!target) throw new Error(`nothing visible at ${pattern}`);
  await page.touchscreen.tap(target.x + target.width / 2, target.y + target.height / 2);
}

// Animation-frame callbacks and their durations, recorded from before the game starts.
function recordFrames() {
  const raf = window.requestAnimationFrame.bind(window);
  window.benchFrames = [];
  window.requestAnimationFrame = (callback) => raf((time) => {
    const start = performance.now();
    callback(time);
    window.benchFrames.push([start, performance.now() - start]);
  });
  Object.defineProperty(window, 'sudoku', {
    configurable: true,
    set(value) {
      window.benchFirstFrame = performance.now();
      Object.defineProperty(window, 'sudoku', {value, writable: true, configurable: true});
    },
  });
}

// Runs `action` REPEATS times and returns the frames (work ms, interval ms) of its animations.
async function framesDuring(page, action, settleMs) {
  const work = [];
  const intervals = [];
  for (let i = 0; i < REPEATS; ++i) {
    const from = await page.evaluate(() => performance.now());
    await action(i);
    await sleep(settleMs);
    const to = await page.evaluate(() => performance.now());
    const frames = await page.evaluate((a, b) => window.benchFrames.filter(([t]) => t >= a && t <= b), from, to);
    // Frames that ran a step (idle animation frames skip it and cost microseconds).
    const busy = frames.filter(([, ms]) => ms > 0.5);
    busy.forEach(([, ms]) => work.push(ms));
    // Between frames of one animation (a gap of a tenth of a second is the pause between
    // repeats, not a slow frame).
    for (let k = 1; k < busy.length; ++k) {
      const gap = busy[k][0] - busy[k - 1][0];
      if (gap < 100) intervals.push(gap);
    }
  }
  return {work, intervals};
}

function report(name, {work, intervals}) {
  const f = (v) => v.toFixed(1);
  console.log(`${name}: ${work.length} frames, work per frame median ${f(quantile(work, 0.5))} ms, ` +
    `p95 ${f(quantile(work, 0.95))} ms; frame interval median ${f(quantile(intervals, 0.5))} ms, ` +
    `p95 ${f(quantile(intervals, 0.95))} ms`);
}

async function cpuShare(page, seconds) {
  const before = await page.metrics();
  await sleep(seconds * 1000);
  const after = await page.metrics();
  return (after.TaskDuration - before.TaskDuration) / seconds;
}

async function main() {
  const site = await serve(process.argv[2] || path.join(root, 'build-web/site'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args});
  try {
    const page = await browser.newPage();
    await page.emulate({viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile'});
    await page.evaluateOnNewDocument(recordFrames);
    const loads = [];
    for (let i = 0; i < 3; ++i) {
      await page.goto(site.url);
      await page.waitForFunction(() => window.benchFirstFrame, {timeout: 60000});
      loads.push(await page.evaluate(() => window.benchFirstFrame));
    }
    console.log(`first frame after load: median ${quantile(loads, 0.5).toFixed(0)} ms of ${loads.map((v) => v.toFixed(0)).join(', ')} ` +
      '(navigation start to the first drawn frame; the later loads come from the service worker)');
    await sleep(1500);
    console.log(`idle CPU, main screen: ${(100 * await cpuShare(page, 10)).toFixed(2)} % of one core`);

    report('screen swipe (main <-> statistics)', await framesDuring(page, async (i) => {
      await tapPath(page, i % 2 === 0 ? /screens\/main\/stats_button$/ : /top_bar\/back_button$/);
    }, 800));
    report('popup zoom (settings open, close)', await framesDuring(page, async (i) => {
      await tapPath(page, i % 2 === 0 ? /screens\/main\/settings_button$/ : /popups\/settings\/panel\/done_button$/);
    }, 800));

    await tapPath(page, /screens\/main\/group_6x6$/);
    await sleep(1500);
    console.log(`idle CPU, game screen (clock ticking): ${(100 * await cpuShare(page, 10)).toFixed(2)} % of one core`);
  } finally {
    await browser.close();
    await site.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
