// The browser build played as a phone would: headless Chromium emulating a 412x915 CSS-pixel
// screen at 2.625 device pixels per CSS pixel, with touch. Every action is a touch tap on the
// page at an object's centre, found through the page's test hook (window.sudoku).
//
// Usage: node phone.test.js SITE_DIR SHOTS_DIR   (CHROMIUM may name the browser binary)
'use strict';
const assert = require('assert');
const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');
const {serve} = require('./server');
const {nextVersion} = require('./deploy');
const {solve} = require('./solver');
const {launch} = require('./browser');
const {dumpScene, visible, byPath, waitForScene, tap, stillObject, tapPath, waitForGame} = require('./scene');

const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const USER_AGENT = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36';

// ---- the page's test hook

async function readSave(page) {
  return page.evaluate(async () => (await window.sudoku.readSave()) || '');
}

function byText(dump, text, pathPattern = /./) {
  return dump.objects.find((o) => visible(o) && o.text === text && pathPattern.test(o.path));
}

// A finger pressed at `from` (page CSS px), moved to `to` in small steps, one frame each, as a
// real drag arrives; `whileDown` runs before the finger lifts.
async function drag(page, from, to, whileDown) {
  const steps = Math.max(1, Math.ceil(Math.hypot(to.x - from.x, to.y - from.y) / 2));
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= steps; ++i) {
    await page.touchscreen.touchMove(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => done())));
  }
  await whileDown();
  await page.touchscreen.touchEnd();
}

// Runs `body` while another tab hides `page`.
async function whileHidden(browser, page, body) {
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === 'hidden');
  await body();
  await page.bringToFront();
  await other.close();
  await page.waitForFunction(() => document.visibilityState === 'visible');
}

// A first visit of `url` in `tab` as the phone, until the service worker controls the page.
async function visitUntilInstalled(tab, url) {
  await tab.emulate({viewport: PHONE, userAgent: USER_AGENT});
  await tab.goto(url);
  await waitForGame(tab);
  await tab.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 30000});
}

// ---- the board

// The board as numbers from the dump: rows of cell numbers, 0 for empty.
function readBoard(dump) {
  const cells = {};
  let size = 0;
  for (const o of dump.objects) {
    const m = /\/board\/cells\/cell_(\d+)_(\d+)\/[^/]+$/.exec(o.path);
    if (!m || !visible(o) || typeof o.text !== 'string') continue;
    const r = Number(m[1]);
    const c = Number(m[2]);
    size = Math.max(size, r + 1, c + 1);
    if (!(`${r},${c}` in cells) || o.text !== '') cells[`${r},${c}`] = /^\d+$/.test(o.text) ? Number(o.text) : 0;
  }
  const rows = [];
  for (let r = 0; r < size; ++r) {
    rows.push([]);
    for (let c = 0; c < size; ++c) rows[r].push(cells[`${r},${c}`] || 0);
  }
  return rows;
}

const cellObject = (dump, r, c) => byPath(dump, new RegExp(`/board/cells/cell_${r}_${c}$`));

// The game screen shown and still (its swipe in has ended): the board inside the window.
function boardShown(dump) {
  const board = byPath(dump, /screens\/game\/board_area\/board$/);
  const main = dump.objects.find((o) => o.path === 'Canvas/screens/main');
  const still = board && board.rect.x >= 0 && board.rect.x + board.rect.width <= dump.window.width + 0.5;
  return still && !(main && visible(main)) && cellObject(dump, 0, 0) ? dump : null;
}

// The main screen shown and still.
function mainShown(dump) {
  const easy = byText(dump, 'Easy', /group_easy/);
  const game = dump.objects.find((o) => o.path === 'Canvas/screens/game');
  return easy && easy.rect.x >= 0 && !(game && visible(game)) ? dump : null;
}
const numberButton = (dump, n) =>
  dump.objects.find((o) => visible(o) && o.text === String(n) && o.path.includes('number_button') && !o.path.includes('/cells/'));

// Places the solution in the given empty cells by touch: tap the cell, tap the number.
async function place(page, solution, cells) {
  for (const [r, c] of cells) {
    const dump = await dumpScene(page);
    await tap(page, cellObject(dump, r, c));
    await tap(page, numberButton(dump, solution[r][c]));
  }
}

function emptyCells(board) {
  const out = [];
  board.forEach((row, r) => row.forEach((n, c) => { if (n === 0) out.push([r, c]); }));
  return out;
}

// ---- pixels

// Distinct colours and dark pixels in a box of the canvas (CSS px), from its own pixels.
async function canvasPixels(page, rect) {
  return page.evaluate((rect) => {
    const canvas = window.sudoku.canvas;
    const scale = canvas.width / canvas.getBoundingClientRect().width;
    const box = rect || {x: 0, y: 0, width: canvas.width / scale, height: canvas.height / scale};
    const x = Math.round(box.x * scale);
    const y = Math.round(box.y * scale);
    const w = Math.max(1, Math.round(box.width * scale));
    const h = Math.max(1, Math.round(box.height * scale));
    const data = canvas.getContext('2d').getImageData(x, y, w, h).data;
    const colours = new Set();
    let dark = 0;
    for (let i = 0; i < data.length; i += 4) {
      colours.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
      if (data[i] + data[i + 1] + data[i + 2] < 200) ++dark;
    }
    return {colours: colours.size, darkShare: dark / (data.length / 4)};
  }, rect);
}

// ---- puzzles made on the device

// The shipped recipes, "GROUP OPTIONS" a line.
function shippedRecipes() {
  const text = fs.readFileSync(path.join(__dirname, '../../data/puzzles/recipes.txt'), 'utf8');
  return text.split('\n').filter((l) => l.trim()).map((line) => {
    const [group, ...options] = line.trim().split(/\s+/);
    return {group, options: options.join(' ')};
  });
}

// The native sudoku-maker's puzzle of the options (without their set's seed) and the seed.
function nativePuzzle(options, seed) {
  const words = options.split(' ');
  const at = words.indexOf('--seed');
  if (at >= 0) words.splice(at, 2);
  const maker = process.env.SUDOKU_MAKER;
  assert.ok(maker && fs.existsSync(maker), 'SUDOKU_MAKER names no native sudoku-maker');
  return execFileSync(maker, [...words, '--seed', String(seed), '--count', '1', '--jobs', '1'],
    {encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore']}).trim();
}

// ---- timing of what the player sees

// Installed before the page's scripts: the time of every copy of game pixels into the canvas
// and of every touch end, on the page's clock.
function recordPaints() {
  window.paintTimes = [];
  window.touchEndTimes = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    window.paintTimes.push(performance.now());
    return put.apply(this, args);
  };
  document.addEventListener('touchend', (event) => window.touchEndTimes.push(event.timeStamp), true);
}

// Every byte count the loading screen showed ("1.2 of 3.4 MB").
function recordLoadingCounts() {
  window.loadingCounts = [];
  new MutationObserver(() => {
    const line = document.getElementById('loading-bytes');
    if (line && line.textContent) window.loadingCounts.push(line.textContent);
  }).observe(document, {subtree: true, childList: true, characterData: true});
}

// After the last touch end: the milliseconds to the first frame drawn, and the longest wait
// for a frame (from the tap or the frame before) during the 300 ms that follow, while a slide
// or a zoom runs. A frame loop that goes on sleeping after the tap shows as a long wait.
async function framesAfterTap(page) {
  await new Promise((done) => setTimeout(done, 400));
  return page.evaluate(() => {
    const tapped = window.touchEndTimes[window.touchEndTimes.length - 1];
    const times = [0].concat(window.paintTimes.filter((t) => t > tapped && t < tapped + 300).map((t) => t - tapped));
    let longest = 300 - times[times.length - 1];
    for (let i = 1; i < times.length; ++i) longest = Math.max(longest, times[i] - times[i - 1]);
    return {first: times.length > 1 ? times[1] : Infinity, longestWait: longest};
  });
}

const pageColour = (page) => page.evaluate(() => ({
  meta: document.querySelector('meta[name="theme-color"]').getAttribute('content'),
  background: getComputedStyle(document.body).backgroundColor,
}));

// ---- the site's files

// The libraries linked into the wasm (those the build took from its own prefix) and the fonts
// in the data package, by name.
function bundledPieces(siteDir) {
  const ninja = fs.readFileSync(path.join(siteDir, '..', 'game', 'build.ninja'), 'utf8');
  const libraries = [...new Set([...ninja.matchAll(/\/prefix\/lib\/lib(\w+)\.a\b/g)].map((m) => m[1]))];
  const script = fs.readFileSync(path.join(siteDir, 'sudoku.js'), 'utf8');
  const fonts = [...new Set([...script.matchAll(/"filename":"[^"]*\/([^"/]+\.ttf)"/g)].map((m) => m[1]))];
  return {libraries, fonts};
}

const updateNotice = (d) => {
  const o = d.objects.find((x) => x.path === 'Canvas/update_notice/panel/text');
  return o && visible(o) ? o : null;
};

// ---- the run

async function main() {
  const [siteDir, shotsDir] = process.argv.slice(2);
  assert.ok(siteDir && shotsDir, 'usage: node phone.test.js SITE_DIR SHOTS_DIR');
  fs.mkdirSync(shotsDir, {recursive: true});
  const userDataDir = fs.mkdtempSync(path.join(require('os').tmpdir(), 'sudoku-chromium-'));
  const site = await serve(siteDir);
  const browser = await launch(userDataDir);
  let failed = false;
  const problems = [];
  const step = async (name, body) => {
    const started = Date.now();
    try {
      await body();
      console.log(`ok - ${name} (${Date.now() - started} ms)`);
    } catch (error) {
      failed = true;
      console.log(`not ok - ${name}\n  ${String(error.stack || error).split('\n').join('\n  ')}`);
      throw error;
    }
  };
  const page = await browser.newPage();
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()}`); });
  await page.emulate({viewport: PHONE, userAgent: USER_AGENT});
  await page.evaluateOnNewDocument(recordPaints);
  await page.evaluateOnNewDocument(recordLoadingCounts);
  const shot = (name) => page.screenshot({path: path.join(shotsDir, name)});

  let solution;
  let boardBeforeHiding;
  try {
    await step('the page loads and draws its first frame', async () => {
      await page.goto(site.url);
      await waitForGame(page);
      await waitForScene(page, 'the main screen', mainShown);
    });

    await step('on a first visit the loading screen counts the bytes of the game\'s code and data', async () => {
      const counts = await page.evaluate(() => window.loadingCounts);
      const done = counts.map((text) => /^(\d+\.\d) of (\d+\.\d) MB$/.exec(text)).filter(Boolean);
      assert.ok(done.length > 0, `no byte count shown (${JSON.stringify(counts)})`);
      const total = Number(done[0][2]);
      const shown = done.map((m) => Number(m[1]));
      assert.ok(total > 0 && shown.every((n) => n <= total), JSON.stringify(counts));
      // The code is most of the total: counted, the screen goes past the data's share.
      assert.ok(Math.max(...shown) > total / 2, `the code's bytes were not counted (${JSON.stringify(counts)})`);
    });

    await step('the canvas fills the phone screen at device resolution, nothing scrolls or zooms', async () => {
      const layout = await page.evaluate(() => {
        const c = window.sudoku.canvas;
        const r = c.getBoundingClientRect();
        return {width: c.width, height: c.height, css: {x: r.left, y: r.top, w: r.width, h: r.height},
          dpr: devicePixelRatio, inner: [innerWidth, innerHeight],
          scroll: [document.scrollingElement.scrollWidth, document.scrollingElement.scrollHeight],
          scale: visualViewport.scale};
      });
      assert.deepStrictEqual(layout.css, {x: 0, y: 0, w: 412, h: 915});
      assert.strictEqual(layout.width, Math.round(412 * layout.dpr));
      assert.strictEqual(layout.height, Math.round(915 * layout.dpr));
      assert.ok(layout.scroll[0] <= layout.inner[0] && layout.scroll[1] <= layout.inner[1], JSON.stringify(layout));
      assert.strictEqual(layout.scale, 1);
      const dump = await dumpScene(page);
      assert.deepStrictEqual(dump.window, {width: 412, height: 915});
    });

    await step('a touch rotation to landscape and back keeps the canvas at device resolution', async () => {
      await page.setViewport({...PHONE, width: 915, height: 412});
      await page.waitForFunction(() => window.sudoku.canvas.width === Math.round(915 * devicePixelRatio) &&
        window.sudoku.canvas.height === Math.round(412 * devicePixelRatio));
      await page.setViewport(PHONE);
      await page.waitForFunction(() => window.sudoku.canvas.width === Math.round(412 * devicePixelRatio) &&
        window.sudoku.canvas.height === Math.round(915 * devicePixelRatio));
      await waitForScene(page, 'the main screen laid out for portrait',
        (d) => d.window.width === 412 && byText(d, 'Easy', /group_easy/));
    });

    await step('the main screen is drawn (not blank)', async () => {
      await shot('main-light.png');
      const pixels = await canvasPixels(page);
      assert.ok(pixels.colours > 20, `only ${pixels.colours} colours`);
    });

    await step('a screen change draws its first frame soon after the tap, and goes on without a pause', async () => {
      // A wide bound for a loaded test machine; bench/web holds the real figures.
      await tapPath(page, /screens\/main\/stats_button$/);
      const toStats = await framesAfterTap(page);
      await waitForScene(page, 'the statistics', (d) => byPath(d, /screens\/stats$/) && !mainShown(d));
      await tapPath(page, /top_bar\/back_button$/);
      const back = await framesAfterTap(page);
      await waitForScene(page, 'the main screen again', mainShown);
      for (const frames of [toStats, back]) {
        assert.ok(frames.first < 100 && frames.longestWait < 100, `to the statistics ${JSON.stringify(toStats)}, ` +
          `back ${JSON.stringify(back)} (ms)`);
      }
    });

    await step('a tap on 6×6 starts a 6×6 puzzle and the board is visible', async () => {
      const dump = await dumpScene(page);
      await tap(page, byText(dump, '6×6', /group_6x6\/label$/));
      const game = await waitForScene(page, 'the board', boardShown);
      const board = readBoard(game);
      assert.strictEqual(board.length, 6, 'a 6×6 board');
      solution = solve(board, 2, 3);
      assert.ok(solution, `the board has no solution: ${JSON.stringify(board)}`);
      const boardObject = byPath(game, /\/board$/);
      assert.ok(boardObject.rect.width > 300, JSON.stringify(boardObject.rect));
      // The dark ink is mostly the givens' digits, so the bound follows their count: a 6×6
      // puzzle may start with only eight or nine (about 0.0005 of the board's pixels each).
      const givens = board.flat().filter((v) => v !== 0).length;
      const pixels = await canvasPixels(page, boardObject.rect);
      assert.ok(pixels.colours > 10 && pixels.darkShare > 0.00025 * givens,
                JSON.stringify({...pixels, givens}));
      await shot('game-light.png');
    });

    await step('the play tools by touch: a long press locks a number, redo, fill notes, mark, a mistake and its reason, rewind', async () => {
      let dump = await dumpScene(page);
      const empties = emptyCells(readBoard(dump));
      // The number with the most empty cells to take it: it goes into three of them.
      const counts = [0, 0, 0, 0, 0, 0, 0];
      for (const [r, c] of empties) ++counts[solution[r][c]];
      const number = counts.indexOf(Math.max(...counts));
      const targets = empties.filter(([r, c]) => solution[r][c] === number).slice(0, 3);
      assert.strictEqual(targets.length, 3, JSON.stringify(counts));
      const wrong = empties.find(([r, c]) => solution[r][c] !== number);
      // A long press (0.4 s in the game) on the number button locks it; the button looks held.
      const box = await page.evaluate(() => {
        const r = window.sudoku.canvas.getBoundingClientRect();
        return {x: r.left, y: r.top};
      });
      const button = numberButton(dump, number).rect;
      const at = {x: box.x + button.x + button.width / 2, y: box.y + button.y + button.height / 2};
      await drag(page, at, at, () => new Promise((r) => setTimeout(r, 700)));
      await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 30))));
      const held = (d) => d.objects.filter((o) => /number_buttons\/number_button\/held$/.test(o.path))
        .map((o) => o.activeInHierarchy);
      await waitForScene(page, 'the locked number button held',
        (d) => JSON.stringify(held(d)) === JSON.stringify([1, 2, 3, 4, 5, 6].map((n) => n === number)));
      for (const [r, c] of targets) await tap(page, cellObject(await dumpScene(page), r, c));
      dump = await waitForScene(page, 'the number in three cells',
        (d) => targets.every(([r, c]) => readBoard(d)[r][c] === number) && d);
      await shot('tools-locked-light.png');
      // Undo takes the last one back, redo makes it again.
      await tapPath(page, /controls\/undo_button$/);
      const [lr, lc] = targets[2];
      await waitForScene(page, 'the last one undone', (d) => readBoard(d)[lr][lc] === 0);
      await tapPath(page, /controls\/redo_button$/);
      await waitForScene(page, 'the last one redone', (d) => readBoard(d)[lr][lc] === number);
      // The tools menu: fill notes, then a mark, its count on the More control. The menu
      // opens again only once it has closed.
      const menuClosed = () => waitForScene(page, 'the tools menu closed', (d) => !byPath(d, /play_tools\/panel$/));
      const openTools = async () => {
        await menuClosed();
        await tapPath(page, /controls\/tools_button$/);
      };
      await openTools();
      await tapPath(page, /play_tools\/panel\/fill_notes_button$/);
      await waitForScene(page, 'notes in the empty cells', (d) =>
        d.objects.some((o) => visible(o) && new RegExp(`cells\/cell_${wrong[0]}_${wrong[1]}\/notes\/`).test(o.path) &&
          o.text === String(solution[wrong[0]][wrong[1]])));
      await openTools();
      await shot('tools-menu-light.png');
      await tapPath(page, /play_tools\/panel\/mark_button$/);
      await waitForScene(page, 'the mark counted', (d) => {
        const badge = byPath(d, /tools_button\/mark_badge\/label$/);
        return badge && badge.text === '1';
      });
      // A mistake with the locked number, and Explain tells why it is one.
      await menuClosed();
      await tap(page, cellObject(await dumpScene(page), wrong[0], wrong[1]));
      await waitForScene(page, 'the wrong number placed', (d) => readBoard(d)[wrong[0]][wrong[1]] === number);
      await tapPath(page, /controls\/explain_button$/);
      const reason = await waitForScene(page, 'the reason', (d) => byPath(d, /step_banner\/text$/));
      assert.match(reason.text, new RegExp(`^Wrong number: the ${number} in row ${wrong[0] + 1}, column ${wrong[1] + 1} ` +
        `does not belong there\\. (If row ${wrong[0] + 1}, column ${wrong[1] + 1} is ${number}, then .+|It is not the puzzle's number.+)$`));
      await shot('tools-reason-light.png');
      // Back to before the first mistake: the wrong number gone, the three right ones kept.
      await openTools();
      await tapPath(page, /play_tools\/panel\/rewind_button$/);
      dump = await waitForScene(page, 'the mistake rewound', (d) => readBoard(d)[wrong[0]][wrong[1]] === 0 && d);
      for (const [r, c] of targets) assert.strictEqual(readBoard(dump)[r][c], number);
      // Unlocked again for the cell-first play below.
      await menuClosed();
      await tap(page, numberButton(await dumpScene(page), number));
      await waitForScene(page, 'the number unlocked', (d) => held(d).every((h) => !h));
    });

    await step('one tap acts once (touch and the mouse events derived from it)', async () => {
      const badge = (d) => byPath(d, /notes_button\/notes_badge\/label$/);
      let dump = await dumpScene(page);
      assert.strictEqual(badge(dump).text, 'OFF');
      await tap(page, byPath(dump, /notes_button$/));
      dump = await waitForScene(page, 'notes on', (d) => badge(d).text === 'ON' && d);
      await tap(page, byPath(dump, /notes_button$/));
      await waitForScene(page, 'notes off', (d) => badge(d).text === 'OFF');
    });

    await step('numbers placed by touch show on the board', async () => {
      const board = readBoard(await dumpScene(page));
      const empties = emptyCells(board);
      await place(page, solution, empties.slice(0, Math.ceil(empties.length / 2)));
      boardBeforeHiding = readBoard(await dumpScene(page));
      for (const [r, c] of empties.slice(0, Math.ceil(empties.length / 2))) {
        assert.strictEqual(boardBeforeHiding[r][c], solution[r][c], `cell ${r},${c}`);
      }
    });

    await step('a move is in IndexedDB a moment later without hiding, and a reload keeps it', async () => {
      const board = readBoard(await dumpScene(page));
      const [r, c] = emptyCells(board)[0];
      await place(page, solution, [[r, c]]);
      boardBeforeHiding = readBoard(await dumpScene(page));
      const savedCell = (text) => {
        if (!text) return undefined;
        const puzzle = JSON.parse(text).game_manager.activePuzzle;
        return puzzle && puzzle.savedCells[r * puzzle.savedCells.length ** 0.5 + c];
      };
      const until = Date.now() + 10000;
      let cell;
      while (!((cell = savedCell(await readSave(page))) && cell.placedNumber === solution[r][c])) {
        assert.ok(Date.now() < until, `the move never reached IndexedDB: ${JSON.stringify(cell)}`);
        await new Promise((done) => setTimeout(done, 100));
      }
      await page.reload();
      await waitForGame(page);
      const card = await waitForScene(page, 'the continue card',
        (d) => d.objects.find((o) => visible(o) && typeof o.text === 'string' && o.text.startsWith('Difficulty: ') &&
          /continue/.test(o.path)));
      await tap(page, card);
      const game = await waitForScene(page, 'the board again', boardShown);
      assert.deepStrictEqual(readBoard(game), boardBeforeHiding);
    });

    await step('hiding the page saves the puzzle to IndexedDB from the hide event itself', async () => {
      await whileHidden(browser, page, async () => {
        const text = await readSave(page);
        assert.ok(text.length > 0, 'no save.json in IndexedDB');
        const save = JSON.parse(text);
        assert.ok(JSON.stringify(save).includes('activePuzzle'), 'the save holds the puzzle in progress');
      });
    });

    await step('a reload continues the same puzzle from the main screen', async () => {
      await page.reload();
      await waitForGame(page);
      const card = await waitForScene(page, 'the continue card',
        (d) => d.objects.find((o) => visible(o) && typeof o.text === 'string' && o.text.startsWith('Difficulty: ') &&
          /continue/.test(o.path)));
      await tap(page, card);
      const game = await waitForScene(page, 'the board again', boardShown);
      assert.deepStrictEqual(readBoard(game), boardBeforeHiding);
    });

    await step('the rest placed by touch completes the puzzle', async () => {
      await place(page, solution, emptyCells(readBoard(await dumpScene(page))));
      await waitForScene(page, 'the puzzle-complete popup', (d) => byText(d, 'Puzzle complete!', /puzzle_complete/));
      await new Promise((r) => setTimeout(r, 600));
      await shot('complete-light.png');
      const save = await readSave(page);
      assert.ok(save.length > 0);
    });

    await step('the back button closes a popup, then goes back a screen, and the page stays', async () => {
      await tapPath(page, /puzzle_complete\/panel\/back_button$/);
      await waitForScene(page, 'the main screen', (d) => mainShown(d) && !byPath(d, /puzzle_complete\/panel$/));
      await tap(page, byText(await dumpScene(page), '6×6', /group_6x6\/label$/));
      await waitForScene(page, 'a new board', boardShown);
      await tapPath(page, /screens\/game\/settings_button$/);
      await waitForScene(page, 'the game settings', (d) => byPath(d, /game_settings\/panel$/));
      await new Promise((r) => setTimeout(r, 400));
      await page.goBack();
      await waitForScene(page, 'the settings closed', (d) => !byPath(d, /game_settings\/panel$/) && cellObject(d, 0, 0));
      await new Promise((r) => setTimeout(r, 400));
      await page.goBack();
      await waitForScene(page, 'the main screen after back', mainShown);
      assert.strictEqual(new URL(page.url()).origin, new URL(site.url).origin);
    });

    await step('a touch drag takes a switch\'s handle to the other side and changes the setting', async () => {
      await tapPath(page, /screens\/main\/settings_button$/);
      const handlePath = /popups\/settings\/panel\/music\/toggle\/slide_area\/handle$/;
      for (const on of [false, true]) {
        const handle = await stillObject(page, handlePath);
        const area = byPath(await dumpScene(page), /popups\/settings\/panel\/music\/toggle\/slide_area$/).rect;
        // Once the finger passes the drag threshold the handle hands the press back to the
        // switch, which takes the side of the track the finger is then on: so the finger
        // presses the handle near its inner edge, by the track's middle.
        const y = handle.rect.y + handle.rect.height / 2;
        const from = {x: on ? handle.rect.x + handle.rect.width - 2 : handle.rect.x + 2, y};
        const to = {x: on ? area.x + area.width : area.x, y};
        await drag(page, from, to, () => waitForScene(page, `the handle moved while the finger is down (music ${on})`,
          (d) => {
            // The handle's centre at the far end of its travel.
            const r = byPath(d, handlePath).rect;
            const centre = r.x + r.width / 2;
            return on ? centre >= area.x + area.width - 0.5 : centre <= area.x + 0.5;
          }));
        await whileHidden(browser, page, async () => {
          const save = JSON.parse(await readSave(page));
          assert.strictEqual(save.sound_manager.is_music_on, on);
        });
      }
      await tapPath(page, /popups\/settings\/panel\/done_button$/);
      await waitForScene(page, 'the settings closed', (d) => !byPath(d, /popups\/settings\/panel$/) && mainShown(d));
    });

    await step('the dark theme, chosen in the settings, draws every screen', async () => {
      await tapPath(page, /screens\/main\/settings_button$/);
      await tapPath(page, /settings\/panel\/theme_choice\/theme_Dark$/);
      await new Promise((r) => setTimeout(r, 400));
      await shot('settings-dark.png');
      await tapPath(page, /popups\/settings\/panel\/done_button$/);
      await waitForScene(page, 'the settings closed', (d) => !byPath(d, /popups\/settings\/panel$/));
      const until = Date.now() + 5000;
      let pixels;
      while ((pixels = await canvasPixels(page)).darkShare < 0.5 && Date.now() < until) {
        await new Promise((r) => setTimeout(r, 100));
      }
      assert.ok(pixels.darkShare > 0.5, `a dark page: ${JSON.stringify(pixels)}`);
      await shot('main-dark.png');
      const card = await waitForScene(page, 'the continue card',
        (d) => d.objects.find((o) => visible(o) && typeof o.text === 'string' && o.text.startsWith('Difficulty: ')));
      await tap(page, card);
      await waitForScene(page, 'the board', boardShown);
      await shot('game-dark.png');
    });

    // A puzzle the player brings, shared and moved: in a tab of its own, by touch.
    const SEVENTEEN = '000000010400000000020000000000050407008000300001090000300400200050100000000806000';
    const RATING = 'Easy · score 85 · hardest step: Hidden single';
    const entryStatus = (d) => byPath(d, /screens\/enter_puzzle\/status$/);
    const custom = await browser.newPage();
    custom.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    await custom.emulate({viewport: PHONE, userAgent: USER_AGENT});
    const downloads = fs.mkdtempSync(path.join(require('os').tmpdir(), 'sudoku-downloads-'));

    await step('a #p= link opens its puzzle rated on "Enter a puzzle"; Play and a move by touch', async () => {
      await custom.goto(`${site.url}#p=${SEVENTEEN}`);
      await waitForGame(custom);
      await waitForScene(custom, 'the rating', (d) => entryStatus(d) && entryStatus(d).text === RATING);
      assert.strictEqual(await custom.evaluate(() => location.hash), '', 'the link is opened once');
      await tapPath(custom, /screens\/enter_puzzle\/action_button$/);
      // The other tab's puzzle is in progress in the same storage: the game asks first.
      await tapPath(custom, /new_game_button$/);
      const game = await waitForScene(custom, 'the custom board', boardShown);
      assert.ok(byText(game, 'Custom · Easy · 85'), 'the heading names the source and the rating');
      const board = readBoard(game);
      const answer = solve(board, 3, 3);
      await place(custom, answer, [[0, 0]]);
      await waitForScene(custom, 'the move on the board', (d) => readBoard(d)[0][0] === answer[0][0]);
    });

    await step('"Share puzzle" hands over the puzzle; pasting it on "Enter a puzzle" shows its rating', async () => {
      await tapPath(custom, /screens\/game\/settings_button$/);
      await tapPath(custom, /game_settings\/panel\/share_puzzle_button$/);
      await waitForScene(custom, 'the puzzle handed over', (d) => byText(d, 'Puzzle copied'));
      await tapPath(custom, /game_settings\/panel\/done_button$/);
      // Back from the game is the page the puzzle was entered on.
      await custom.goBack();
      await tapPath(custom, /screens\/enter_puzzle\/clear_button$/);
      await waitForScene(custom, 'an empty board', (d) => entryStatus(d) && entryStatus(d).text.startsWith('Type the givens'));
      // As the system's paste arrives: a paste event carrying the shared text and its link.
      await custom.evaluate((text) => {
        const data = new DataTransfer();
        data.setData('text/plain', `${text}\n${location.origin}/#p=${text}`);
        document.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));
      }, SEVENTEEN);
      await waitForScene(custom, 'the pasted puzzle rated', (d) => entryStatus(d).text === RATING);
      await custom.screenshot({path: path.join(shotsDir, 'enter-puzzle.png')});
    });

    await step('"Export progress" downloads the save; "Import progress" refuses a damaged file and takes a good one', async () => {
      const cdp = await custom.createCDPSession();
      await cdp.send('Page.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
      await custom.goBack();
      await waitForScene(custom, 'the main screen', mainShown);
      await tapPath(custom, /screens\/main\/settings_button$/);
      await tapPath(custom, /settings\/panel\/progress\/export_button$/);
      const file = path.join(downloads, 'sudoku-progress.json');
      const until = Date.now() + 10000;
      while (!fs.existsSync(file) && Date.now() < until) await new Promise((r) => setTimeout(r, 100));
      const exported = JSON.parse(fs.readFileSync(file, 'utf8'));
      assert.strictEqual(exported.game_manager.activeSource.kind, 'custom');

      const damaged = path.join(downloads, 'damaged.json');
      fs.writeFileSync(damaged, fs.readFileSync(file, 'utf8').slice(0, -10));
      const statusLine = /settings\/panel\/progress\/status$/;
      const pick = async (name) => {
        const [chooser] = await Promise.all([custom.waitForFileChooser(),
          tapPath(custom, /settings\/panel\/progress\/import_button$/)]);
        await chooser.accept([name]);
      };
      await pick(damaged);
      await waitForScene(custom, 'the damaged file refused',
        (d) => byPath(d, statusLine) && byPath(d, statusLine).text.startsWith('This file is damaged'));
      await tapPath(custom, /popups\/settings\/panel\/done_button$/);
      await waitForScene(custom, 'the settings closed', (d) => !byPath(d, /popups\/settings\/panel$/) && mainShown(d));
      // The game in the tab moves on; the import brings back the exported one.
      await tapPath(custom, /screens\/main\/group_6x6$/);
      await tapPath(custom, /new_game_button$/);
      await waitForScene(custom, 'a 6×6 board', boardShown);
      await custom.goBack();
      await waitForScene(custom, 'the main screen', mainShown);
      await tapPath(custom, /screens\/main\/settings_button$/);
      await Promise.all([custom.waitForNavigation({timeout: 20000}), pick(file)]);
      await waitForGame(custom);
      await waitForScene(custom, 'the imported game to continue',
        (d) => d.objects.find((o) => visible(o) && o.text === 'Difficulty: Custom · Easy'));
      const kept = JSON.parse(await readSave(custom));
      assert.strictEqual(kept.game_manager.activeSource.key, SEVENTEEN);
    });

    await step('the settings say whether the browser keeps the game\'s storage, once a puzzle is finished', async () => {
      await custom.close();
      await page.bringToFront();
      await page.goBack();
      await waitForScene(page, 'the main screen', mainShown);
      await tapPath(page, /screens\/main\/settings_button$/);
      await waitForScene(page, 'the storage line',
        (d) => byPath(d, /settings\/panel\/progress\/status$/) &&
          byPath(d, /settings\/panel\/progress\/status$/).text.startsWith('Storage: '));
      await tapPath(page, /popups\/settings\/panel\/done_button$/);
      await waitForScene(page, 'the settings closed', (d) => !byPath(d, /popups\/settings\/panel$/) && mainShown(d));
      // Back to the board, where the steps after these take the page.
      const card = await waitForScene(page, 'the continue card',
        (d) => d.objects.find((o) => visible(o) && typeof o.text === 'string' && o.text.startsWith('Difficulty: ')));
      await tap(page, card);
      await waitForScene(page, 'the board', boardShown);
    });
    fs.rmSync(downloads, {recursive: true, force: true});

    await step('a puzzle made in the browser is the native build\'s puzzle of the same recipe and seed', async () => {
      for (const {group, options} of shippedRecipes()) {
        for (const seed of [7, 20270103]) {
          const made = await page.evaluate((o, s) => window.sudoku.makePuzzle(o, s), options, seed);
          assert.ok(made.text.length > 0, `${group} seed ${seed}: no puzzle made in the browser`);
          assert.strictEqual(made.text, nativePuzzle(options, seed), `${group} seed ${seed}`);
        }
      }
    });

    await step('the daily puzzle played by touch is marked on the calendar', async () => {
      await tapPath(page, /top_bar\/back_button$/);
      await waitForScene(page, 'the main screen', mainShown);
      await tapPath(page, /screens\/main\/daily$/);
      // Taps wait for the page change to end (the main screen swiped away).
      await waitForScene(page, 'the calendar', (d) => byPath(d, /screens\/daily\/play_today$/) &&
        !visible(d.objects.find((o) => o.path === 'Canvas/screens/main')));
      await tapPath(page, /screens\/daily\/play_today$/);
      // A puzzle of a group is in progress: the game asks before dropping it.
      await tapPath(page, /new_game\/panel\/new_game_button$/);
      const game = await waitForScene(page, 'the daily puzzle\'s board', (d) => boardShown(d) &&
        byPath(d, /screens\/game\/difficulty$/).text.startsWith('Daily ') && d);
      const board = readBoard(game);
      assert.strictEqual(board.length, 9, 'a 9×9 daily puzzle');
      await place(page, solve(board, 3, 3), emptyCells(board));
      await waitForScene(page, 'the puzzle-complete popup', (d) => byText(d, 'Puzzle complete!', /puzzle_complete/));
      await tapPath(page, /puzzle_complete\/panel\/back_button$/);
      const today = new Date();
      const first = new Date(today.getFullYear(), today.getMonth(), 1);
      const cell = (first.getDay() + 6) % 7 + today.getDate() - 1;
      const calendar = await waitForScene(page, 'today solved on the calendar', (d) => {
        const mark = byPath(d, new RegExp(`screens/daily/calendar/day_${cell}/solved$`));
        return mark && /^✓ \d\d:\d\d$/.test(mark.text) && d;
      });
      assert.strictEqual(byPath(calendar, new RegExp(`calendar/day_${cell}/day$`)).text, String(today.getDate()));
      assert.strictEqual(byPath(calendar, /screens\/daily\/streak$/).text, 'Streak 1 · Best 1');
      await shot('daily-dark.png');
    });

    await step('the page around the game takes the dark theme\'s colour, from the next load\'s first paint', async () => {
      const dark = {meta: '#12151C', background: 'rgb(18, 21, 28)'};
      assert.deepStrictEqual(await pageColour(page), dark);
      const atFirstPaint = new Promise((resolve) => page.once('domcontentloaded', () => resolve(pageColour(page))));
      await page.reload({waitUntil: 'domcontentloaded'});
      assert.deepStrictEqual(await atFirstPaint, dark, 'before the game runs');
      await waitForGame(page);
    });

    await step('after one visit the game starts with no network (service worker)', async () => {
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null ||
        navigator.serviceWorker.ready.then(() => false), {timeout: 30000}).catch(() => {});
      await page.reload();
      await waitForGame(page);
      const controlled = await page.evaluate(() => navigator.serviceWorker.controller !== null);
      assert.ok(controlled, 'a reload is controlled by the service worker');
      await site.close();
      await page.setOfflineMode(true);
      await page.reload();
      await waitForGame(page);
      await waitForScene(page, 'the main screen offline', mainShown);
    });

    await step('the third-party notices are on the site, offline too, for each library in the wasm and each font', async () => {
      const notices = await page.evaluate(async () => {
        const response = await fetch('THIRD-PARTY-NOTICES.txt');
        return response.ok ? response.text() : '';
      });
      const headings = notices.split('\n').filter((line, i, lines) => i > 0 && /^=+$/.test(lines[i - 1])).join('\n');
      const {libraries, fonts} = bundledPieces(siteDir);
      assert.ok(libraries.length >= 4 && fonts.length >= 2, JSON.stringify({libraries, fonts}));
      for (const library of libraries) {
        assert.match(headings, new RegExp(`^${library} \\S`, 'im'), `no entry for ${library} in:\n${headings}`);
      }
      for (const font of fonts) assert.ok(headings.includes(font), `no entry for ${font} in:\n${headings}`);
      assert.match(headings, /^Emscripten runtime/m);
      assert.match(notices, /Portions of this software are copyright \(C\) \d{4} The FreeType Project/);
      assert.match(notices, /^License: zlib/im);
    });

    await step('About in the settings opens the notices in a new tab', async () => {
      await tapPath(page, /screens\/main\/settings_button$/);
      const opened = browser.waitForTarget((t) => t.opener() === page.target(), {timeout: 10000});
      await tapPath(page, /popups\/settings\/panel\/about$/);
      const tab = await (await opened).page();
      try {
        await tab.waitForFunction(() => document.body && document.body.innerText.includes('FreeType'), {timeout: 10000});
        assert.strictEqual(new URL(tab.url()).href, new URL('THIRD-PARTY-NOTICES.txt', page.url()).href);
      } finally {
        await tab.close();
      }
      await tapPath(page, /popups\/settings\/panel\/done_button$/);
      await waitForScene(page, 'the settings closed', (d) => !byPath(d, /popups\/settings\/panel$/));
    });

    await step('no script errors on the page', async () => {
      assert.deepStrictEqual(problems, []);
    });

    await step('safe-area insets (CSS env) keep the screens clear of a notch and the gesture bar', async () => {
      const screenRect = (d) => d.objects.find((o) => o.path === 'Canvas/screens/main').rect;
      const barRect = (d) => d.objects.find((o) => o.path === 'Canvas/top_bar').rect;
      const plainDump = await dumpScene(page);
      const plain = screenRect(plainDump);
      const notched = await browser.newPage();
      await notched.emulate({viewport: PHONE, userAgent: USER_AGENT});
      await notched.setOfflineMode(true);
      const cdp = await notched.createCDPSession();
      await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 48, bottom: 24}});
      await notched.goto(site.url);
      await waitForGame(notched);
      const notchedDump = await waitForScene(notched, 'the main screen', (d) => mainShown(d) && d);
      const inset = screenRect(notchedDump);
      assert.ok(Math.abs(inset.y - plain.y - 48) < 1, `top ${plain.y} -> ${inset.y}`);
      // The bar over the screens (the back button) moves with the screens' own top rows.
      const bar = [barRect(plainDump).y, barRect(notchedDump).y];
      assert.ok(Math.abs(bar[1] - bar[0] - 48) < 1, `top bar ${bar[0]} -> ${bar[1]}`);
      assert.ok(Math.abs(inset.y + inset.height - (plain.y + plain.height) + 24) < 1,
        `bottom ${plain.y + plain.height} -> ${inset.y + inset.height}`);
      await notched.close();
    });

    await step('the back button on the main screen leaves the page, as the app would quit', async () => {
      const fresh = await browser.newPage();
      await fresh.emulate({viewport: PHONE, userAgent: USER_AGENT});
      await fresh.setOfflineMode(true);
      await fresh.goto('about:blank');
      await fresh.goto(site.url);
      await waitForGame(fresh);
      await waitForScene(fresh, 'the main screen', mainShown);
      await fresh.goBack();
      await fresh.waitForFunction(() => location.href === 'about:blank', {timeout: 10000});
      await fresh.close();
    });

    await step('storage the browser refuses: one clear message, and play goes on', async () => {
      const privateTab = await browser.newPage();
      await privateTab.emulate({viewport: PHONE, userAgent: USER_AGENT});
      await privateTab.setOfflineMode(true);
      // As some private modes do: opening a database throws.
      await privateTab.evaluateOnNewDocument(() => {
        IDBFactory.prototype.open = () => { throw new DOMException('The operation is insecure.', 'SecurityError'); };
      });
      await privateTab.goto(site.url);
      await waitForGame(privateTab);
      const notices = () => privateTab.evaluate(() =>
        [...document.querySelectorAll('#storage-notice')].filter((n) => n.getClientRects().length > 0).map((n) => n.textContent));
      const shown = await notices();
      assert.strictEqual(shown.length, 1, JSON.stringify(shown));
      assert.match(shown[0], /does not let the game keep your progress/);
      await tap(privateTab, byText(await dumpScene(privateTab), '6×6', /group_6x6\/label$/));
      const game = await waitForScene(privateTab, 'a board without storage', boardShown);
      const empty = emptyCells(readBoard(game))[0];
      const board = readBoard(game);
      const answer = solve(board, 2, 3)[empty[0]][empty[1]];
      await place(privateTab, solve(board, 2, 3), [empty]);
      await waitForScene(privateTab, 'the number placed', (d) => readBoard(d)[empty[0]][empty[1]] === answer);
      // Hiding saves again and fails again: still one message.
      await whileHidden(browser, privateTab, async () => assert.strictEqual(await readSave(privateTab), ''));
      assert.strictEqual((await notices()).length, 1);
      await privateTab.close();
    });

    await step('a first visit fetches each file of the site from the network once', async () => {
      // As scripts/serve-web.py serves: the browser may keep a file but must ask before using it.
      const host = await serve(siteDir, {cacheControl: 'no-cache'});
      const tab = await browser.newPage();
      try {
        await visitUntilInstalled(tab, host.url);
        const cached = await tab.evaluate(async () => (await (await caches.open((await caches.keys())[0])).keys())
          .map((r) => new URL(r.url).pathname));
        // The page at its folder's URL is index.html: one file under two names.
        const counts = {};
        for (const p of host.requests.map((r) => r.replace(/\/$/, '/index.html'))) counts[p] = (counts[p] || 0) + 1;
        // The browser fetches the page's icon for the tab itself, apart from the page's HTTP cache.
        const files = [...cached, '/sw.js'].filter((p) => p !== '/icon-192.png' && p !== '/');
        for (const p of files) assert.strictEqual(counts[p], 1, `${p} was fetched ${counts[p] || 0} times (${host.requests})`);
      } finally {
        await tab.close();
        await host.close();
      }
    });

    await step('a new version served with max-age headers arrives, and the game says so once on the main screen', async () => {
      const deploys = fs.mkdtempSync(path.join(require('os').tmpdir(), 'sudoku-deploys-'));
      const first = path.join(deploys, 'first');
      fs.cpSync(siteDir, first, {recursive: true});
      const host = await serve(first, {cacheControl: 'public, max-age=86400'});
      const tab = await browser.newPage();
      try {
        await visitUntilInstalled(tab, host.url);
        await waitForScene(tab, 'the main screen', mainShown);
        assert.strictEqual(updateNotice(await dumpScene(tab)), null, 'no notice on the first visit');

        const next = nextVersion(first, path.join(deploys, 'next'));
        assert.ok(next.listed, 'sw.js lists the wasm with its hash');
        host.publish(path.join(deploys, 'next'));
        host.requests.length = 0;
        // The reload is served by the old version; the worker meanwhile installs the new one.
        await tab.reload();
        await waitForGame(tab);
        await tab.evaluate(() => { window.sameDocument = true; });
        const noticeShown = (d) => mainShown(d) && updateNotice(d);
        try {
          await waitForScene(tab, 'the update notice on the main screen', noticeShown, 20000);
        } catch (error) {
          // The browser's own check for a new worker after a navigation can come late on a
          // loaded machine; a player coming back to the tab asks again, and so does the test.
          await tab.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r && r.update()));
          await waitForScene(tab, 'the update notice on the main screen', noticeShown, 40000);
        }
        await new Promise((r) => setTimeout(r, 400));
        await tab.screenshot({path: path.join(shotsDir, 'update-notice.png')});
        // The old version's cache goes once the new worker has finished taking over.
        await tab.waitForFunction(async (version) => {
          const names = await caches.keys();
          return names.length === 1 && names[0] === 'sudoku-' + version;
        }, {timeout: 10000}, next.version);
        const cached = await tab.evaluate(async (version) => {
          const wasm = await (await caches.open('sudoku-' + version)).match('sudoku.wasm');
          return {wasmBytes: wasm ? (await wasm.arrayBuffer()).byteLength : 0};
        }, next.version);
        assert.strictEqual(cached.wasmBytes, next.wasmBytes, 'the new cache holds the new wasm, not the HTTP cache\'s');
        // Only what changed came over the network; the rest was copied from the old cache.
        const fetched = new Set(host.requests);
        assert.ok(fetched.has('/sudoku.wasm') && fetched.has('/sw.js'), `the changed files were fetched: ${[...fetched]}`);
        for (const kept of ['/sudoku.data', '/sudoku.js', '/THIRD-PARTY-NOTICES.txt', '/icon-512.png']) {
          assert.ok(!fetched.has(kept), `${kept} is unchanged and was not fetched again (fetched: ${[...fetched]})`);
        }
        await new Promise((r) => setTimeout(r, 1000));
        assert.ok(await tab.evaluate(() => window.sameDocument === true), 'the page did not reload by itself');

        // The next start runs the new version, with nothing more to tell.
        await tab.reload();
        await waitForGame(tab);
        await waitForScene(tab, 'the main screen of the new version', mainShown);
        await new Promise((r) => setTimeout(r, 1500));
        assert.strictEqual(updateNotice(await dumpScene(tab)), null, 'told once');
      } finally {
        await tab.close();
        await host.close();
        fs.rmSync(deploys, {recursive: true, force: true});
      }
    });
  } catch (error) {
    failed = true;
    await shot('failure.png').catch(() => {});
  } finally {
    await browser.close();
    await site.close().catch(() => {});
    fs.rmSync(userDataDir, {recursive: true, force: true});
  }
  process.exitCode = failed ? 1 : 0;
}

main().catch((error) => {
  console.error(error);
  process.exitCode = 1;
});
