// The page's test hook (window.sudoku), shared by the browser tests: the scene as the page
// dumps it, and touch taps at an object's centre.
'use strict';
const assert = require('assert');

const FIRST_FRAME_LIMIT_MS = 60000;

async function dumpScene(page) {
  const dump = await page.evaluate(async () => {
    const d = await window.sudoku.dumpScene();
    return typeof d === 'string' ? d : JSON.stringify(d);
  });
  return JSON.parse(dump);
}

const visible = (o) => o.activeInHierarchy && o.alpha > 0;

function byPath(dump, pattern) {
  return dump.objects.find((o) => visible(o) && pattern.test(o.path));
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

async function waitForGame(page) {
  await page.waitForFunction(() => window.sudoku, {timeout: FIRST_FRAME_LIMIT_MS});
}

module.exports = {dumpScene, visible, byPath, waitForScene, tap, stillObject, tapPath, waitForGame};
