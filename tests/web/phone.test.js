// The browser build played as a phone would: headless Chromium emulating a 412x915 CSS-pixel
// screen at 2.625 device pixels per CSS pixel, with touch. Every action is a touch tap on the
// page at an object's centre, found through the page's test hook (window.sudoku).
//
// Usage: node phone.test.js SITE_DIR SHOTS_DIR   (CHROMIUM may name the browser binary)
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {serve} = require('./server');
const {solve} = require('./solver');
const {launch} = require('./browser');

const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const USER_AGENT = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36';
const FIRST_FRAME_LIMIT_MS = 60000;

// ---- the page's test hook

async function dumpScene(page) {
  const dump = await page.evaluate(async () => {
    const d = await window.sudoku.dumpScene();
    return typeof d === 'string' ? d : JSON.stringify(d);
  });
  return JSON.parse(dump);
}

async function readSave(page) {
  return page.evaluate(async () => (await window.sudoku.readSave()) || '');
}

const visible = (o) => o.activeInHierarchy && o.alpha > 0;

function byPath(dump, pattern) {
  return dump.objects.find((o) => visible(o) && pattern.test(o.path));
}

function byText(dump, text, pathPattern = /./) {
  return dump.objects.find((o) => visible(o) && o.text === text && pathPattern.test(o.path));
}

async function waitForScene(page, what, test, timeout = 10000) {
  const until = Date.now() + timeout;
  let dump;
  for (;;) {
    dump = await dumpScene(page);
    const found = test(dump);
    if (found) return found;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

async function tap(page, object) {
  assert.ok(object, 'nothing to tap');
  const box = await page.evaluate(() => {
    const r = window.sudoku.canvas.getBoundingClientRect();
    return {x: r.left, y: r.top};
  });
  const r = object.rect;
  await page.touchscreen.tap(box.x + r.x + r.width / 2, box.y + r.y + r.height / 2);
  // Let a frame run after the tap.
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 30))));
}

// The visible object at `pattern` once it stands still (a popup zooming in moves it).
// Fully opaque (a fade has ended) and at the same place two frames apart: on a loaded machine
// two dumps can fall between the same pair of frames, so equal rects alone do not prove a zoom
// has ended.
async function stillObject(page, pattern) {
  const until = Date.now() + 10000;
  for (;;) {
    const first = byPath(await dumpScene(page), pattern);
    await page.evaluate(() => new Promise((done) =>
      requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 30))))));
    const second = byPath(await dumpScene(page), pattern);
    const settled = first && second && second.alpha >= 0.99 && JSON.stringify(first.rect) === JSON.stringify(second.rect);
    if (settled) return second;
    if (Date.now() > until) throw new Error(`timed out waiting for a visible, still ${pattern}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

async function tapPath(page, pattern) {
  await tap(page, await stillObject(page, pattern));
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

async function waitForGame(page) {
  await page.waitForFunction(() => window.sudoku, {timeout: FIRST_FRAME_LIMIT_MS});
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
  const shot = (name) => page.screenshot({path: path.join(shotsDir, name)});

  let solution;
  let boardBeforeHiding;
  try {
    await step('the page loads and draws its first frame', async () => {
      await page.goto(site.url);
      await waitForGame(page);
      await waitForScene(page, 'the main screen', mainShown);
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
      const pixels = await canvasPixels(page, boardObject.rect);
      assert.ok(pixels.colours > 10 && pixels.darkShare > 0.005, JSON.stringify(pixels));
      await shot('game-light.png');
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
        const middle = area.x + area.width / 2;
        // Once the finger passes the drag threshold the handle hands the press back to the
        // switch, which takes the side of the track the finger is then on: so the finger
        // presses the handle near its inner edge, by the track's middle.
        const y = handle.rect.y + handle.rect.height / 2;
        const from = {x: on ? handle.rect.x + handle.rect.width - 2 : handle.rect.x + 2, y};
        const to = {x: on ? area.x + area.width : area.x, y};
        await drag(page, from, to, () => waitForScene(page, `the handle moved while the finger is down (music ${on})`,
          (d) => {
            const r = byPath(d, handlePath).rect;
            return on ? r.x >= middle - 0.5 : r.x + r.width <= middle + 0.5;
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
      await waitForScene(page, 'the settings closed', (d) => !byPath(d, /popups\/settings\/panel$/));
    });
    fs.rmSync(downloads, {recursive: true, force: true});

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

    await step('no script errors on the page', async () => {
      assert.deepStrictEqual(problems, []);
    });

    await step('safe-area insets (CSS env) keep the screens clear of a notch and the gesture bar', async () => {
      const screenRect = (d) => d.objects.find((o) => o.path === 'Canvas/screens/main').rect;
      const plain = screenRect(await dumpScene(page));
      const notched = await browser.newPage();
      await notched.emulate({viewport: PHONE, userAgent: USER_AGENT});
      await notched.setOfflineMode(true);
      const cdp = await notched.createCDPSession();
      await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: {top: 48, bottom: 24}});
      await notched.goto(site.url);
      await waitForGame(notched);
      const inset = screenRect(await waitForScene(notched, 'the main screen', mainShown));
      assert.ok(Math.abs(inset.y - plain.y - 48) < 1, `top ${plain.y} -> ${inset.y}`);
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
