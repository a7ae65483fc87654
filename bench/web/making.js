// Making one puzzle on the device in the browser build, headless Chromium as a 412x915 phone:
// per band (each shipped recipe), the time to make one puzzle at once (median, 95th
// percentile over SEEDS seeds), and the same puzzles made as the game makes them, in pieces
// between frames: the longest frame (the work of one animation-frame callback) and the time
// until the puzzle is there. Goals: every band's 95th percentile under 250 ms, no frame over
// 25 ms while a puzzle is made.
//
// Usage: node making.js SITE_DIR [SEEDS]   (run_making_bench.sh builds the site first)
'use strict';
const fs = require('fs');
const path = require('path');
const root = path.resolve(__dirname, '../..');
const puppeteer = require(path.join(root, 'tests/web/node_modules/puppeteer-core'));
const {serve} = require(path.join(root, 'tests/web/server'));

const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};

function quantile(values, q) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

function recipes() {
  return fs.readFileSync(path.join(root, 'data/puzzles/recipes.txt'), 'utf8').split('\n').filter((l) => l.trim())
    .map((line) => {
      const [group, ...options] = line.trim().split(/\s+/);
      return {group, options: options.join(' ')};
    });
}

// Every animation-frame callback's work, recorded from before the game starts.
function recordFrames() {
  const raf = window.requestAnimationFrame.bind(window);
  window.benchFrames = [];
  window.requestAnimationFrame = (callback) => raf((time) => {
    const start = performance.now();
    callback(time);
    window.benchFrames.push([start, performance.now() - start]);
  });
}

async function main() {
  const seeds = Number(process.argv[3] || 40);
  const site = await serve(process.argv[2] || path.join(root, 'build-web/site'));
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args});
  try {
    const page = await browser.newPage();
    await page.emulate({viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile'});
    await page.evaluateOnNewDocument(recordFrames);
    await page.goto(site.url);
    await page.waitForFunction(() => window.sudoku, {timeout: 60000});
    await new Promise((r) => setTimeout(r, 1500));
    const f = (v) => v.toFixed(1).padStart(8);
    console.log('band       at once: median     p95     max | between frames: longest frame   p95 frame  time median');
    for (const {group, options} of recipes()) {
      const once = [];
      const longest = [];
      const frames = [];
      const spans = [];
      for (let seed = 1; seed <= seeds; ++seed) {
        once.push((await page.evaluate((o, s) => window.sudoku.makePuzzle(o, s), options, seed)).ms);
        const from = await page.evaluate(() => performance.now());
        const made = await page.evaluate((o, s) => window.sudoku.makePuzzleBetweenFrames(o, s), options, seed + 100000);
        const to = await page.evaluate(() => performance.now());
        const work = await page.evaluate((a, b) => window.benchFrames.filter(([t]) => t >= a && t <= b).map(([, ms]) => ms),
          from, to);
        longest.push(Math.max(...work));
        work.forEach((ms) => frames.push(ms));
        spans.push(made.ms);
      }
      console.log(`${group.padEnd(8)} ${f(quantile(once, 0.5))} ${f(quantile(once, 0.95))} ${f(Math.max(...once))} |` +
        `           ${f(Math.max(...longest))}    ${f(quantile(frames, 0.95))}     ${f(quantile(spans, 0.5))}`);
    }
  } finally {
    await browser.close();
    await site.close();
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
