// Every screen and popup of the browser build on the screens players have: phones in portrait
// (360x640 @3, 412x915 @2.625), a tablet (800x1280 @2), a phone in landscape (915x412 @2.625)
// and a desktop window (1280x800), in every theme. One page per shape; the themes are chosen in
// the settings as a player does. Each view is photographed into SHOTS_DIR/shapes/; the canvas
// must cover the viewport (no bars), and what a tap reaches must be at least 44 CSS px.
//
// Usage: node shapes.test.js SITE_DIR SHOTS_DIR   (CHROMIUM may name the browser binary)
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const {serve} = require('./server');
const {launch} = require('./browser');
const {dumpScene, visible, byPath, waitForScene, stillObject, tapPath, waitForGame} = require('./scene');

const PHONE_AGENT = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Mobile Safari/537.36';
const SHAPES = [
  {name: '360x640', viewport: {width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true}},
  {name: '412x915', viewport: {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true}},
  {name: '800x1280', viewport: {width: 800, height: 1280, deviceScaleFactor: 2, isMobile: true, hasTouch: true}},
  {name: '915x412', viewport: {width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true,
    isLandscape: true}},
  {name: '1280x800', viewport: {width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, hasTouch: false}},
];
const THEMES = ['Light', 'Dark', 'High contrast'];
const MIN_TARGET = 44;
// Cells of a 9x9 grid on a narrow phone, and of the entry page's grid, cannot all reach 44 px;
// the grid is the target there.
const GRID_CELL = /\/board\/cells\/cell_\d+_\d+$/;


// The views of one theme, in the order a player meets them from the main page: `open` gets
// there from the view before, `back` is how many presses of the back key leave it again, and
// `still` is what stands still once the view has slid or zoomed in. The game's popups open
// from the game page, which the last press leaves.
const VIEWS = [
  {name: 'main', open: async () => {}, back: 0, still: /screens\/main\/settings_button$/},
  {name: 'settings', open: (page) => tapPath(page, /screens\/main\/settings_button$/), back: 1, popup: true,
    still: /popups\/settings\/panel$/},
  {name: 'statistics', open: (page) => tapPath(page, /screens\/main\/stats_button$/), back: 1,
    still: /screens\/stats\/title$/},
  {name: 'daily', open: (page) => tapPath(page, /screens\/main\/daily$/), back: 1, still: /screens\/daily\/play_today$/},
  {name: 'enter-a-puzzle', open: (page) => tapPath(page, /screens\/main\/enter_puzzle_button$/), back: 1,
    still: /screens\/enter_puzzle\/action_button$/},
  {name: 'game', open: (page) => startOrContinue(page), back: 0, still: /screens\/game\/board_area\/board\/cells$/},
  {name: 'game-settings', open: (page) => tapPath(page, /screens\/game\/settings_button$/), back: 1, popup: true,
    still: /popups\/game_settings\/panel$/},
  {name: 'more', open: (page) => tapPath(page, /board\/controls\/tools_button$/), back: 2, popup: true,
    still: /popups\/play_tools\/panel$/},
];

// A lost tap (a loaded machine) is tapped again, only while the main screen still shows it
// and no board has come.
async function startOrContinue(page) {
  const board = /screens\/game\/board_area\/board\/cells$/;
  for (let attempt = 1; ; ++attempt) {
    const dump = await dumpScene(page);
    if (attempt > 1 && (byPath(dump, board) || !byPath(dump, /screens\/main\/settings_button$/))) return;
    await tapPath(page, byPath(dump, /screens\/main\/continue$/) ? /screens\/main\/continue$/ : /screens\/main\/group_easy$/);
    try {
      await waitForScene(page, 'the board', (d) => byPath(d, board), 4000);
      return;
    } catch (error) {
      if (attempt === 3) throw error;
    }
  }
}

const nextFrame = (page) =>
  page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));

// A popup closes before the next press, which would otherwise reach it again.
async function pressBack(page, times) {
  for (let i = 0; i < times; ++i) {
    await page.keyboard.press('Escape');
    await waitForScene(page, 'the popup closed', (d) => !byPath(d, /^Canvas\/popups\/[^/]+\/panel$/));
  }
}

async function chooseTheme(page, theme) {
  // A tap can be lost while a loaded machine is busy with the page; it is tapped again only
  // while the settings are not open (a tap there on an open popup would close it).
  for (let attempt = 1; ; ++attempt) {
    await tapPath(page, /screens\/main\/settings_button$/);
    try {
      await waitForScene(page, 'the settings open', (d) => byPath(d, /popups\/settings\/panel$/), 4000);
      break;
    } catch (error) {
      if (attempt === 3) throw error;
    }
  }
  await tapPath(page, new RegExp(`settings/panel/theme_choice/theme_${theme}$`));
  await tapPath(page, /popups\/settings\/panel\/done_button$/);
  await waitForScene(page, 'the settings closed', (d) => !byPath(d, /popups\/settings\/panel$/));
}

async function canvasCoversTheViewport(page, shape) {
  const layout = await page.evaluate(() => {
    const r = window.sudoku.canvas.getBoundingClientRect();
    return {x: r.left, y: r.top, w: r.width, h: r.height, inner: [innerWidth, innerHeight]};
  });
  assert.deepStrictEqual(layout, {x: 0, y: 0, w: shape.viewport.width, h: shape.viewport.height,
    inner: [shape.viewport.width, shape.viewport.height]}, `${shape.name}: the canvas has bars`);
}

// The buttons a tap reaches now: shown, inside the viewport, and on the open popup if there is
// one (its shade, which closes it, is the whole screen).
function smallTargets(dump, view) {
  const inside = (r) => r.width > 0 && r.x >= -0.5 && r.y >= -0.5 && r.x + r.width <= dump.window.width + 0.5 &&
    r.y + r.height <= dump.window.height + 0.5;
  return dump.objects.filter((o) => visible(o) && o.button && o.interactable && inside(o.rect) &&
    (!view.popup || /^Canvas\/popups\/[^/]+\/panel\//.test(o.path)) &&
    Math.min(o.rect.width, o.rect.height) < MIN_TARGET - 0.5 && !GRID_CELL.test(o.path));
}

async function visitShape(browser, site, shotsDir, shape) {
  const page = await browser.newPage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  try {
    await page.emulate({viewport: shape.viewport, userAgent: shape.viewport.isMobile ? PHONE_AGENT : undefined});
    await page.goto(site.url);
    await waitForGame(page);
    await waitForScene(page, 'the main page', (d) => byPath(d, /screens\/main\/settings_button$/));
    await canvasCoversTheViewport(page, shape);
    const small = [];
    for (const theme of THEMES) {
      await chooseTheme(page, theme);
      for (const view of VIEWS) {
        await view.open(page);
        await stillObject(page, view.still);
        await nextFrame(page);
        await page.screenshot({path: path.join(shotsDir, `${shape.name}-${theme.replace(' ', '-')}-${view.name}.png`)});
        await canvasCoversTheViewport(page, shape);
        if (theme === THEMES[0]) {
          for (const o of smallTargets(await dumpScene(page), view)) {
            small.push(`${view.name}: ${o.path} ${o.rect.width.toFixed(1)}x${o.rect.height.toFixed(1)}`);
          }
        }
        await pressBack(page, view.back);
      }
    }
    assert.deepStrictEqual(small, [], `${shape.name}: targets under ${MIN_TARGET} CSS px`);
    assert.deepStrictEqual(problems, []);
  } finally {
    await page.close();
  }
}

async function main() {
  const [siteDir, shotsRoot] = process.argv.slice(2);
  assert.ok(siteDir && shotsRoot, 'usage: node shapes.test.js SITE_DIR SHOTS_DIR');
  const shotsDir = path.join(shotsRoot, 'shapes');
  fs.mkdirSync(shotsDir, {recursive: true});
  const userDataDir = fs.mkdtempSync(path.join(require('os').tmpdir(), 'sudoku-chromium-'));
  const site = await serve(siteDir);
  const browser = await launch(userDataDir);
  let failed = false;
  try {
    for (const shape of SHAPES) {
      const started = Date.now();
      try {
        await visitShape(browser, site, shotsDir, shape);
        console.log(`ok - ${shape.name}: every view in every theme covers the screen (${Date.now() - started} ms)`);
      } catch (error) {
        failed = true;
        console.log(`not ok - ${shape.name}\n  ${String(error.stack || error).split('\n').join('\n  ')}`);
      }
    }
  } finally {
    await browser.close();
    await site.close();
    fs.rmSync(userDataDir, {recursive: true, force: true});
  }
  if (failed) process.exit(1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
