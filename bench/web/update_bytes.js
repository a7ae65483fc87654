// Bytes a first visit and an update cost: a first visit installs the service worker (every
// request counted, as a host that sends no-cache like serve-web.py answers them, and each file
// once), then a deploy that changes only the game (the wasm alone, then the wasm and the
// script) is published and the page reloaded, and every request the server answers until the
// new version's cache is the only one is counted, at the sizes serve-web.py sends (gzip -9,
// brotli).
//
// Usage: node update_bytes.js SITE_DIR   (run_web_bench.sh builds the site first)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const root = path.resolve(__dirname, '../..');
const {serve} = require(path.join(root, 'tests/web/server'));
const {nextVersion} = require(path.join(root, 'tests/web/deploy'));
const {launch} = require(path.join(root, 'tests/web/browser'));

const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};

function compressedSizes(dir, paths) {
  let gzip = 0;
  let brotli = 0;
  for (const p of paths) {
    const file = path.join(dir, p.endsWith('/') ? p + 'index.html' : p);
    if (!fs.existsSync(file)) continue;
    const body = fs.readFileSync(file);
    gzip += zlib.gzipSync(body, {level: 9}).length;
    brotli += zlib.brotliCompressSync(body).length;
  }
  return {gzip, brotli};
}

const mb = (n) => (n / 1e6).toFixed(3);

async function measureUpdate(siteDir, work, script) {
  const first = path.join(work, 'first');
  fs.cpSync(siteDir, first, {recursive: true});
  const host = await serve(first, {cacheControl: 'no-cache'});
  const browser = await launch(path.join(work, 'profile'));
  try {
    const page = await browser.newPage();
    await page.emulate({viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile'});
    await page.goto(host.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 60000});
    const fetchedOnVisit = host.requests.map((p) => (p.endsWith('/') ? p + 'index.html' : p));
    const visit = compressedSizes(first, [...new Set(fetchedOnVisit)]);
    const visitAsFetched = compressedSizes(first, fetchedOnVisit);

    const nextDir = path.join(work, 'next');
    const next = nextVersion(first, nextDir, {script});
    host.publish(nextDir);
    host.requests.length = 0;
    await page.reload();
    await page.waitForFunction(async (version) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] === 'sudoku-' + version;
    }, {timeout: 60000}, next.version);
    const fetched = [...new Set(host.requests)];
    const update = compressedSizes(nextDir, fetched);
    if (!script) {
      console.log(`first visit as fetched: ${fetchedOnVisit.length} requests, gzip ${mb(visitAsFetched.gzip)} MB, ` +
        `brotli ${mb(visitAsFetched.brotli)} MB`);
      console.log(`first visit (each file once): gzip ${mb(visit.gzip)} MB, brotli ${mb(visit.brotli)} MB`);
    }
    console.log(`update changing ${script ? 'the wasm and sudoku.js' : 'the wasm alone'}: ${fetched.length} files ` +
      `(${fetched.join(' ')}), gzip ${mb(update.gzip)} MB, brotli ${mb(update.brotli)} MB`);
  } finally {
    await browser.close();
    await host.close();
  }
}

async function main() {
  const siteDir = process.argv[2] || path.join(root, 'build-web/site');
  console.log(`site ${siteDir}`);
  for (const script of [false, true]) {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'sudoku-update-bench-'));
    try {
      await measureUpdate(siteDir, work, script);
    } finally {
      fs.rmSync(work, {recursive: true, force: true});
    }
  }
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
