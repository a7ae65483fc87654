// The next deploy of a built site, made from a copy of it: the same game with its wasm changed
// (a custom section at the end, which the game ignores) and, if asked, its script too (a
// comment at the end); sw.js gets a new version and the changed files' new hashes.
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');

const sha256 = (file) => crypto.createHash('sha256').update(fs.readFileSync(file)).digest('hex');

function appendWasmSection(file) {
  const name = Buffer.from('next-version');
  const payload = Buffer.concat([Buffer.from([name.length]), name, Buffer.from(String(Date.now()))]);
  fs.appendFileSync(file, Buffer.concat([Buffer.from([0, payload.length]), payload]));
}

// Returns {version, wasmBytes, listed}: listed tells whether sw.js named every changed file
// with its old hash (a site from before per-file hashes does not).
function nextVersion(siteDir, dir, {script = false} = {}) {
  fs.cpSync(siteDir, dir, {recursive: true});
  const changed = {'sudoku.wasm': appendWasmSection};
  if (script) changed['sudoku.js'] = (file) => fs.appendFileSync(file, `\n// next ${Date.now()}\n`);
  const sw = path.join(dir, 'sw.js');
  let text = fs.readFileSync(sw, 'utf8');
  const version = /const VERSION = '([^']+)'/.exec(text)[1];
  text = text.replace(`'${version}'`, `'${version}-next'`);
  let listed = true;
  for (const [name, change] of Object.entries(changed)) {
    const file = path.join(dir, name);
    const entry = `["${name}","${sha256(file)}"]`;
    change(file);
    listed = listed && text.includes(entry);
    text = text.replace(entry, `["${name}","${sha256(file)}"]`);
  }
  fs.writeFileSync(sw, text);
  return {version: `${version}-next`, wasmBytes: fs.statSync(path.join(dir, 'sudoku.wasm')).size, listed};
}

module.exports = {nextVersion};
