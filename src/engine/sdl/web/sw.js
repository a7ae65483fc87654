// Keeps every file of the site, so the game starts with no network after one visit. The
// build writes the file list and a version made from the files' contents, so it changes
// exactly when a file does; a new version installs beside the old one and takes over at
// once, while a page already running keeps the game it loaded until the player restarts.
// Each file comes with the SHA-256 of its contents, and only bytes with that hash enter the
// new cache. They are taken, cheapest first, from the previous version's cache (an update that
// changes only the game downloads only the game), from the browser's HTTP cache (on a first
// visit the page has just loaded this version's files there, so nothing is downloaded twice),
// and last from the network past the HTTP cache: a host that sends max-age would otherwise
// hand the new version's cache the old files.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'sudoku-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all([...namesByContents()].map(([hash, names]) => keepOrFetch(cache, names, hash))))
    .then(() => self.skipWaiting()));
});

// The listed names grouped by their contents' hash: "./" and index.html are one file, got once.
function namesByContents() {
  const groups = new Map();
  for (const [file, hash] of FILES) groups.set(hash, [...(groups.get(hash) || []), file]);
  return groups;
}

async function keepOrFetch(cache, [file, ...sameFiles], hash) {
  const copy = await unchangedCopy(file, hash) || await fetchMatching(file, hash, 'force-cache') ||
    await fetchMatching(file, hash, 'reload');
  if (!copy) throw new Error(`${file}: the server's copy is not this version's`);
  await Promise.all(sameFiles.map((name) => cache.put(name, copy.clone())));
  return cache.put(file, copy);
}

// The file from an older version's cache if its contents hash to `hash`: checked on the bytes
// themselves, so a cache from any earlier build (or a damaged one) is never trusted blindly.
async function unchangedCopy(file, hash) {
  for (const name of await caches.keys()) {
    if (!name.startsWith('sudoku-') || name === CACHE) continue;
    const old = await (await caches.open(name)).match(file);
    const copy = old && await matching(old, hash);
    if (copy) return copy;
  }
  return null;
}

// The file fetched in `mode` ('force-cache': the HTTP cache's copy, stale or not, else the
// network; 'reload': the network) if its contents hash to `hash`.
async function fetchMatching(file, hash, mode) {
  const response = await fetch(new Request(file, {cache: mode}));
  if (response.ok) return matching(response, hash);
  if (mode === 'reload') throw new Error(`${file}: ${response.status}`);
  return null;
}

async function matching(response, hash) {
  const copy = response.clone();
  return await sha256(await response.arrayBuffer()) === hash ? copy : null;
}

async function sha256(bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  return Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
}

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('sudoku-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The site's own files from the cache (the page at its folder's URL is index.html), anything
// else from the network.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then((cache) => {
      const url = new URL(request.url);
      const key = url.pathname.endsWith('/') ? new URL('index.html', url).href : url.href.split('#')[0].split('?')[0];
      return cache.match(key).then((hit) => hit || fetch(request));
    }));
});
