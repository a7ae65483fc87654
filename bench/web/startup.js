// Where a start of the web build spends its time, for one or more builds side by side, as a
// 412x915 phone at 2.625 device pixels per CSS pixel. Each site is served from its own origin
// and kept in its own browser context; the sites' reloads alternate, so a busy moment of the
// machine falls on all of them alike. Per load, from the navigation (ms):
//  - the page from the service worker (its response ends), sudoku.js's response ends and it
//    has run, the wasm and data responses end;
//  - the wasm compiled and instantiated; preRun starts (the data package unpacks, and start-up
//    waits for the saved folder from IndexedDB), then main() starts;
//  - main() to the first frame, as the game logs it ("first frame after N ms");
//  - the first frame copied into the canvas, and the next animation frame after it (the frame
//    on screen).
// Medians of RELOADS warm loads (from the service worker) at each CPU throttling rate, and
// of COLD first visits (a new browser context each).
//
// Usage: node startup.js [--reloads N] [--cold N] [--cpu 4,1] [--warm reload,"new tab"] [--gpu] SITE_DIR...
'use strict';
const path = require('path');
const root = path.resolve(__dirname, '../..');
const puppeteer = require(path.join(root, 'tests/web/node_modules/puppeteer-core'));
const {serve} = require(path.join(root, 'tests/web/server'));

const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const USER_AGENT = 'Mozilla/5.0 (Linux; Android 14) Mobile';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function median(values) {
  const sorted = values.filter((v) => Number.isFinite(v)).sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
}

// Installed before the page's scripts. Times are performance.now(), from the navigation.
function recordStartup() {
  const times = window.startupTimes = {};
  const now = () => performance.now();
  const once = (name) => { if (!(name in times)) times[name] = now(); };
  const streaming = WebAssembly.instantiateStreaming;
  WebAssembly.instantiateStreaming = function (...args) {
    once('wasm asked for');
    return streaming.apply(this, args).then((result) => { once('wasm instantiated'); return result; });
  };
  const compileStreaming = WebAssembly.compileStreaming;
  WebAssembly.compileStreaming = function (...args) {
    once('wasm asked for');
    return compileStreaming.apply(this, args).then((result) => { once('wasm compiled'); return result; });
  };
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = function (...args) {
    return instantiate.apply(this, args).then((result) => { once('wasm instantiated'); return result; });
  };
  // The page's Module object: its preInit runs when sudoku.js has run, its first preRun when
  // the wasm is in, onRuntimeInitialized right before main().
  Object.defineProperty(window, 'Module', {
    configurable: true,
    set(module) {
      Object.defineProperty(window, 'Module', {value: module, writable: true, configurable: true});
      const preInit = [].concat(module.preInit || []);
      module.preInit = preInit.concat(() => once('sudoku.js run'));
      module.preRun = [() => once('preRun starts')].concat(module.preRun || []);
      const initialized = module.onRuntimeInitialized;
      module.onRuntimeInitialized = function () {
        once('main() starts');
        if (initialized) return initialized.apply(this, arguments);
      };
    },
  });
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    if (!('first frame' in times)) {
      once('first frame');
      requestAnimationFrame(() => once('next animation frame'));
    }
    return put.apply(this, args);
  };
}

// The service worker's and the files' response ends, from resource timing.
function responseTimes() {
  const out = {};
  const nav = performance.getEntriesByType('navigation')[0];
  if (nav) out['page response ends'] = nav.responseEnd;
  for (const entry of performance.getEntriesByType('resource')) {
    const name = /\/(sudoku\.(?:js|wasm|data))$/.exec(new URL(entry.name).pathname);
    if (name) out[`${name[1]} response ends`] = entry.responseEnd;
  }
  return out;
}

const ORDER = ['page response ends', 'sudoku.js response ends', 'sudoku.js run', 'wasm asked for',
  'sudoku.wasm response ends', 'sudoku.data response ends', 'wasm compiled', 'wasm instantiated',
  'preRun starts', 'main() starts', 'first frame', 'next animation frame'];

async function newPhonePage(context, throttle) {
  const page = await context.newPage();
  await page.emulate({viewport: PHONE, userAgent: USER_AGENT});
  await page.evaluateOnNewDocument(recordStartup);
  watchGameLog(page);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: throttle});
  return page;
}

async function load(page, url, reload) {
  if (reload) await page.reload({waitUntil: 'load'});
  else await page.goto(url, {waitUntil: 'load'});
  return times(page);
}

// The game's own figure: main() to the first frame presented, from its log.
function watchGameLog(page) {
  page.on('console', (message) => {
    const m = /first frame after ([\d.]+) ms/.exec(message.text());
    if (m) page.gameFirstFrame = Number(m[1]);
  });
}

async function times(page) {
  await page.waitForFunction(() => window.startupTimes['next animation frame'], {timeout: 60000, polling: 50});
  const out = Object.assign(await page.evaluate(responseTimes), await page.evaluate(() => window.startupTimes));
  out['main() to first frame, the game\'s log'] = page.gameFirstFrame;
  page.gameFirstFrame = undefined;
  return out;
}

async function warmRun(browser, sites, throttle, reloads, mode) {
  const pages = [];
  for (const site of sites) {
    const context = await browser.createBrowserContext();
    const page = await newPhonePage(context, throttle);
    await load(page, site.url, false);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await sleep(1500);
    await load(page, site.url, true);
    pages.push({context, page, url: site.url, loads: []});
  }
  for (let i = 0; i < reloads; ++i) {
    for (const p of pages) {
      if (mode === 'reload') {
        p.loads.push(await load(p.page, null, true));
      } else {
        // The game opened again in a new tab, with the service worker stopped or still running.
        await p.page.close();
        if (mode === 'new tab (worker stopped)') await stopWorkers(p.context);
        p.page = await newPhonePage(p.context, throttle);
        p.loads.push(await load(p.page, p.url, false));
      }
      await sleep(300);
    }
  }
  for (const p of pages) await p.context.close();
  return pages.map((p) => p.loads);
}

async function stopWorkers(context) {
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  await cdp.send('ServiceWorker.enable');
  await cdp.send('ServiceWorker.stopAllWorkers');
  await page.close();
}

async function coldRun(browser, sites, throttle, visits) {
  const out = sites.map(() => []);
  for (let i = 0; i < visits; ++i) {
    for (const [k, site] of sites.entries()) {
      const context = await browser.createBrowserContext();
      const page = await newPhonePage(context, throttle);
      out[k].push(await load(page, site.url, false));
      await context.close();
    }
  }
  return out;
}

function report(title, dirs, runs) {
  console.log(`\n${title} (medians of ${runs[0].length}, ms from the navigation)`);
  const names = ORDER.filter((n) => runs.some((loads) => loads.some((l) => n in l)));
  const rows = names.map((n) => [n, runs.map((loads) => median(loads.map((l) => l[n])))]);
  rows.push(['main() to first frame', runs.map((loads) => median(loads.map((l) => l['first frame'] - l['main() starts'])))]);
  const logged = 'main() to first frame, the game\'s log';
  rows.push([logged, runs.map((loads) => median(loads.map((l) => l[logged])))]);
  const width = Math.max(...rows.map(([n]) => n.length));
  console.log(`${''.padEnd(width)}  ${dirs.map((d, i) => `[${i + 1}]`.padStart(9)).join('')}`);
  for (const [name, values] of rows) console.log(`${name.padEnd(width)}  ${values.map((v) => v.toFixed(1).padStart(9)).join('')}`);
}

async function main() {
  const argv = process.argv.slice(2);
  let reloads = 21;
  let cold = 5;
  let cpus = [4, 1];
  let modes = ['reload', 'new tab', 'new tab (worker stopped)'];
  let gpu = false;
  const dirs = [];
  for (let i = 0; i < argv.length; ++i) {
    if (argv[i] === '--reloads') reloads = Number(argv[++i]);
    else if (argv[i] === '--cold') cold = Number(argv[++i]);
    else if (argv[i] === '--cpu') cpus = argv[++i].split(',').map(Number);
    else if (argv[i] === '--warm') modes = argv[++i].split(',');
    else if (argv[i] === '--gpu') gpu = true;
    else dirs.push(argv[i]);
  }
  if (dirs.length === 0) dirs.push(path.join(root, 'build-web/site'));
  // A phone draws with its GPU: --gpu gives the browser its software GPU (a process of its
  // own, which CPU throttling leaves alone) instead of compositing on the CPU.
  const args = ['--headless', ...(gpu ? ['--enable-unsafe-swiftshader', '--use-angle=swiftshader'] : ['--disable-gpu']), '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args});
  const sites = [];
  try {
    for (const dir of dirs) sites.push(await serve(dir));
    for (const cpu of cpus) {
      for (const mode of modes) {
        report(`warm (${mode}), CPU x${cpu}`, dirs, await warmRun(browser, sites, cpu, reloads, mode));
      }
      if (cold > 0) report(`cold, first visit, CPU x${cpu}`, dirs, await coldRun(browser, sites, cpu, cold));
    }
  } finally {
    for (const site of sites) await site.close();
    await browser.close();
  }
  dirs.forEach((d, i) => console.log(`[${i + 1}] ${d}`));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
