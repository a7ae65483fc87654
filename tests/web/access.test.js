// The browser build played as a screen-reader user plays it: everything is read from
// Chromium's accessibility tree (the DevTools protocol's snapshot, as a screen reader gets it)
// and done with the keyboard alone, through the page's accessible mirror; no canvas
// coordinates. A 6×6 puzzle is played to the end, each move heard in the live region.
//
// Usage: node access.test.js SITE_DIR   (CHROMIUM may name the browser binary)
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {serve} = require('./server');
const {solve} = require('./solver');
const {launch} = require('./browser');

const PHONE = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};

// ---- the accessibility tree

async function snapshot(page) {
  // The whole tree: the interesting-only view leaves out the grid and its rows.
  return page.accessibility.snapshot({interestingOnly: false});
}

function all(node, test, out = []) {
  if (!node) return out;
  if (test(node)) out.push(node);
  for (const child of node.children || []) all(child, test, out);
  return out;
}

const withRole = (tree, role) => all(tree, (n) => n.role === role);
const named = (tree, role, name) => withRole(tree, role).find((n) => n.name === name);

async function waitForTree(page, what, test, timeout = 15000) {
  const until = Date.now() + timeout;
  for (;;) {
    const tree = await snapshot(page);
    const found = test(tree);
    if (found) return found;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// The board read from the grid's cell names: "Row 3, column 5, 7, given" -> 7; empty -> 0.
function boardFromCells(cells) {
  const size = Math.round(Math.sqrt(cells.length));
  const rows = Array.from({length: size}, () => new Array(size).fill(0));
  for (const cell of cells) {
    const m = /^Row (\d+), column (\d+), (empty|\d+)/.exec(cell.name);
    assert.ok(m, `a cell name as a screen reader says it: ${cell.name}`);
    rows[Number(m[1]) - 1][Number(m[2]) - 1] = m[3] === 'empty' ? 0 : Number(m[3]);
  }
  return rows;
}

// The board as the scene draws it (the page's test hook), to hold the names against.
async function drawnBoard(page) {
  const dump = await page.evaluate(() => window.sudoku.dumpScene());
  const cells = {};
  let size = 0;
  for (const o of dump.objects) {
    const m = /\/board\/cells\/cell_(\d+)_(\d+)\/number$/.exec(o.path);
    if (!m || !o.activeInHierarchy) continue;
    size = Math.max(size, Number(m[1]) + 1);
    cells[`${m[1]},${m[2]}`] = /^\d+$/.test(o.text) ? Number(o.text) : 0;
  }
  return Array.from({length: size}, (_, r) => Array.from({length: size}, (_, c) => cells[`${r},${c}`] || 0));
}

// What has the focus, as the page's accessibility layer names it.
async function focused(page) {
  return page.evaluate(() => {
    const e = document.activeElement;
    return {role: e.getAttribute('role') || e.tagName.toLowerCase(), name: e.getAttribute('aria-label') || e.textContent};
  });
}

async function liveRegion(page) {
  return page.evaluate(() => document.querySelector('#accessible-mirror [role="status"]').textContent);
}

// Presses `key` and waits until the live region says something matching `pattern`.
async function hear(page, pattern, action) {
  await page.evaluate(() => { document.querySelector('#accessible-mirror [role="status"]').textContent = ''; });
  await action();
  const until = Date.now() + 10000;
  for (;;) {
    const said = await liveRegion(page);
    if (pattern.test(said)) return said;
    if (Date.now() > until) throw new Error(`heard "${said}", not ${pattern}`);
    await new Promise((r) => setTimeout(r, 40));
  }
}

// Waits until the grid's selected cell (aria-selected, from the scene) is row r, column c
// (0-based).
async function waitForSelected(page, r, c) {
  const prefix = `Row ${r + 1}, column ${c + 1},`;
  const until = Date.now() + 10000;
  for (;;) {
    const name = await page.evaluate(() => {
      const cell = document.querySelector('#accessible-mirror [role="gridcell"][aria-selected="true"]');
      return cell ? cell.getAttribute('aria-label') || cell.textContent : '';
    });
    if (name.startsWith(prefix)) return;
    if (Date.now() > until) throw new Error(`the selected cell is "${name}", not ${prefix}`);
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
}

// Tabs forward until the focus is on what `test` accepts.
async function tabTo(page, what, test) {
  for (let i = 0; i < 60; ++i) {
    const now = await focused(page);
    if (test(now)) return now;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reached ${what}`);
}

async function waitForFocus(page, what, test) {
  const until = Date.now() + 10000;
  for (;;) {
    const now = await focused(page);
    if (test(now)) return now;
    if (Date.now() > until) throw new Error(`the focus is on ${JSON.stringify(now)}, not ${what}`);
    await new Promise((r) => setTimeout(r, 40));
  }
}

// The canvas's focus ring drawn around the object at `pattern` (the page's focus is there).
async function ringAround(page, pattern) {
  const until = Date.now() + 10000;
  for (;;) {
    const dump = await page.evaluate(() => window.sudoku.dumpScene());
    const shown = (o) => o && o.activeInHierarchy && o.alpha > 0;
    const ring = dump.objects.find((o) => /keyboard_focus\/focus_ring$/.test(o.path));
    const target = dump.objects.find((o) => shown(o) && pattern.test(o.path));
    if (shown(ring) && target && ring.rect.x <= target.rect.x && ring.rect.y <= target.rect.y &&
        ring.rect.x + ring.rect.width >= target.rect.x + target.rect.width &&
        ring.rect.y + ring.rect.height >= target.rect.y + target.rect.height) return;
    if (Date.now() > until) throw new Error(`no focus ring around ${pattern}`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

const selectedCell = (tree) => withRole(tree, 'gridcell').find((c) => c.selected);
const cellAt = (name) => {
  const m = /^Row (\d+), column (\d+)/.exec(name || '');
  return m ? [Number(m[1]) - 1, Number(m[2]) - 1] : null;
};

// ---- the run

async function main() {
  const [siteDir] = process.argv.slice(2);
  assert.ok(siteDir, 'usage: node access.test.js SITE_DIR');
  const userDataDir = fs.mkdtempSync(path.join(require('os').tmpdir(), 'sudoku-chromium-'));
  const site = await serve(siteDir);
  const browser = await launch(userDataDir);
  let failed = false;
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
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await page.emulate({viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile Safari/537.36'});
  try {
    await step('the main screen is a named region of named buttons; the canvas is hidden', async () => {
      await page.goto(site.url);
      await page.waitForFunction(() => window.sudoku, {timeout: 60000});
      const tree = await waitForTree(page, 'the main screen', (t) => named(t, 'region', 'Sudoku') && t);
      for (const name of ['Easy, 9×9', '6×6, 6×6', 'Statistics', 'Settings']) {
        assert.ok(named(tree, 'button', name), `button "${name}" in ${JSON.stringify(withRole(tree, 'button'))}`);
      }
      assert.ok(!all(tree, (n) => n.role === 'canvas' || n.role === 'image').length, 'nothing of the canvas is read');
    });

    await step('Tab reaches a group; Enter opens its board as a grid of 36 cells named as drawn', async () => {
      await page.bringToFront();
      await tabTo(page, 'the 6×6 group', (f) => f.name === '6×6, 6×6');
      await page.keyboard.press('Enter');
      const tree = await waitForTree(page, 'the 6×6 grid', (t) => withRole(t, 'gridcell').length === 36 && t);
      await waitForFocus(page, 'the game page', (f) => f.role === 'region' && f.name === 'Game');
      const grid = withRole(tree, 'grid');
      assert.strictEqual(grid.length, 1);
      assert.strictEqual(grid[0].name, 'Board');
      assert.strictEqual(withRole(tree, 'row').length, 6);
      const cells = withRole(tree, 'gridcell');
      assert.deepStrictEqual(boardFromCells(cells), await drawnBoard(page));
      assert.ok(cells.some((c) => / given$/.test(c.name)) && cells.some((c) => /, empty$/.test(c.name)));
      const notes = named(tree, 'button', 'Notes');
      assert.ok(notes && notes.pressed === false, JSON.stringify(notes));
      for (const name of ['Erase', 'Undo', 'Explain', 'Game settings', 'Pause', 'Back']) {
        assert.ok(named(tree, 'button', name), `button "${name}"`);
      }
      assert.ok(withRole(tree, 'button').some((b) => /^6, \d left$/.test(b.name)), 'number buttons say what is left');
    });

    await step('a popup is a dialog that takes the focus and gives it back when it closes', async () => {
      await tabTo(page, 'the game settings button', (f) => f.name === 'Game settings');
      await ringAround(page, /screens\/game\/settings_button$/);
      await page.keyboard.press('Enter');
      const tree = await waitForTree(page, 'the game settings dialog', (t) => named(t, 'dialog', 'Game settings') && t);
      await waitForFocus(page, 'the dialog', (f) => f.role === 'dialog' && f.name === 'Game settings');
      const mistakes = withRole(tree, 'switch').find((s) => /^Show mistakes/.test(s.name));
      assert.ok(mistakes && mistakes.checked !== undefined, JSON.stringify(withRole(tree, 'switch')));
      await page.keyboard.press('Escape');
      await waitForTree(page, 'the dialog closed', (t) => !withRole(t, 'dialog').length);
      await waitForFocus(page, 'the game settings button again', (f) => f.name === 'Game settings');
    });

    await step('the grid is one tab stop; arrows, Home/End and Ctrl+Home/End move the selection', async () => {
      await tabTo(page, 'the grid', (f) => f.role === 'gridcell');
      await ringAround(page, /board_area\/board\/cells$/);
      const moves = [
        ['Control+Home', [0, 0]], ['ArrowRight', [0, 1]], ['ArrowDown', [1, 1]], ['End', [1, 5]],
        ['ArrowRight', [1, 5]], ['Home', [1, 0]], ['Control+End', [5, 5]], ['ArrowUp', [4, 5]],
      ];
      for (const [keys, where] of moves) {
        const parts = keys.split('+');
        for (const k of parts.slice(0, -1)) await page.keyboard.down(k);
        await page.keyboard.press(parts[parts.length - 1]);
        for (const k of parts.slice(0, -1).reverse()) await page.keyboard.up(k);
        const now = await focused(page);
        assert.deepStrictEqual(cellAt(now.name), where, `${keys}: focus on ${now.name}`);
        // The scene selected it: the canvas draws it selected.
        await waitForTree(page, `cell ${where} selected`, (t) => {
          const s = selectedCell(t);
          return s && JSON.stringify(cellAt(s.name)) === JSON.stringify(where);
        });
      }
    });

    await step('notes: the Notes button is pressed, a digit toggles a note and is heard', async () => {
      const tree = await snapshot(page);
      const board = boardFromCells(withRole(tree, 'gridcell'));
      await page.keyboard.press('n');
      await waitForTree(page, 'Notes pressed', (t) => named(t, 'button', 'Notes').pressed === true);
      // To an empty cell.
      await page.keyboard.down('Control');
      await page.keyboard.press('Home');
      await page.keyboard.up('Control');
      const empty = [];
      board.forEach((row, r) => row.forEach((n, c) => { if (n === 0) empty.push([r, c]); }));
      const [r, c] = empty[0];
      for (let i = 0; i < r; ++i) await page.keyboard.press('ArrowDown');
      for (let i = 0; i < c; ++i) await page.keyboard.press('ArrowRight');
      await hear(page, new RegExp(`^Note 2 added in row ${r + 1}, column ${c + 1}$`), () => page.keyboard.press('2'));
      await hear(page, /^Note 5 added/, () => page.keyboard.press('5'));
      await waitForTree(page, 'the notes in the cell name',
        (t) => named(t, 'gridcell', `Row ${r + 1}, column ${c + 1}, empty, notes 2 and 5`));
      await hear(page, /^Note 2 removed/, () => page.keyboard.press('2'));
      await hear(page, /^Note 5 removed/, () => page.keyboard.press('5'));
      await hear(page, /^Notes off$/, () => page.keyboard.press('n'));
    });

    await step('a wrong number is heard as wrong and named so; undo takes it back', async () => {
      const tree = await snapshot(page);
      const board = boardFromCells(withRole(tree, 'gridcell'));
      const solution = solve(board, 2, 3);
      const [r, c] = cellAt((await focused(page)).name);
      const wrong = solution[r][c] % 6 + 1;
      await hear(page, new RegExp(`^${wrong} placed in row ${r + 1}, column ${c + 1}, wrong$`),
        () => page.keyboard.press(String(wrong)));
      await waitForTree(page, 'the wrong number named', (t) => named(t, 'gridcell', `Row ${r + 1}, column ${c + 1}, ${wrong}, wrong`));
      await hear(page, new RegExp(`^Undone: Row ${r + 1}, column ${c + 1}, empty$`), async () => {
        await page.keyboard.down('Control');
        await page.keyboard.press('z');
        await page.keyboard.up('Control');
      });
    });

    await step('what was said stays in the live region while the game draws on', async () => {
      const said = await liveRegion(page);
      assert.ok(said, 'something was said');
      const drawn = await page.evaluate(() => document.querySelector('#accessible-mirror').innerHTML);
      // The clock redraws each second, and each drawing updates the mirror.
      await page.waitForFunction((before) => document.querySelector('#accessible-mirror').innerHTML !== before,
        {timeout: 5000, polling: 50}, drawn);
      assert.strictEqual(await liveRegion(page), said);
    });

    await step('the puzzle played to the end with the keyboard alone, every move heard', async () => {
      const tree = await snapshot(page);
      const board = boardFromCells(withRole(tree, 'gridcell'));
      const solution = solve(board, 2, 3);
      let at = cellAt((await focused(page)).name);
      const empty = [];
      board.forEach((row, r) => row.forEach((n, c) => { if (n === 0) empty.push([r, c]); }));
      for (let i = 0; i < empty.length; ++i) {
        const [r, c] = empty[i];
        for (; at[0] < r; ++at[0]) await page.keyboard.press('ArrowDown');
        for (; at[0] > r; --at[0]) await page.keyboard.press('ArrowUp');
        for (; at[1] < c; ++at[1]) await page.keyboard.press('ArrowRight');
        for (; at[1] > c; --at[1]) await page.keyboard.press('ArrowLeft');
        // A screen-reader player hears the cell before typing: wait for the scene to select it.
        await waitForSelected(page, r, c);
        const n = solution[r][c];
        const last = i === empty.length - 1;
        const heard = last ? /^Puzzle complete in \d\d:\d\d$/ : new RegExp(`^${n} placed in row ${r + 1}, column ${c + 1}$`);
        await hear(page, heard, () => page.keyboard.press(String(n)));
      }
      const done = await waitForTree(page, 'the completion dialog', (t) => named(t, 'dialog', 'Puzzle complete!') && t);
      await waitForFocus(page, 'the completion dialog', (f) => f.role === 'dialog');
      assert.ok(named(done, 'button', 'Next puzzle') && named(done, 'button', 'Back'));
      assert.ok(all(done, (n) => /^\d\d:\d\d$/.test(n.name || '')).length > 0, 'the time is read in the dialog');
    });

    await step('the page threw nothing', async () => {
      assert.deepStrictEqual(problems, []);
    });
  } catch (error) {
    failed = true;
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
