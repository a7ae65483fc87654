// Keeps every file of the site, so the game starts with no network after one visit. The
// build writes the file list and a version made from the files' contents, so it changes
// exactly when a file does; a new version installs beside the old one and takes over at
// once, while a page already running keeps the game it loaded until the player restarts.
// Each file comes with the SHA-256 of its contents: a file the previous version's cache
// already holds with the same hash is copied from there, so an update that changes only the
// game downloads only the game. The others are fetched past the browser's HTTP cache: a host
// that sends max-age would otherwise hand the new version's cache the old files.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'sudoku-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map(([file, hash]) => keepOrFetch(cache, file, hash))))
    .then(() => self.skipWaiting()));
});

async function keepOrFetch(cache, file, hash) {
  const kept = await unchangedCopy(file, hash);
  if (kept) return cache.put(file, kept);
  const response = await fetch(new Request(file, {cache: 'reload'}));
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  return cache.put(file, response);
}

// The file from an older version's cache if its contents hash to `hash`: checked on the bytes
// themselves, so a cache from any earlier build (or a damaged one) is never trusted blindly.
async function unchangedCopy(file, hash) {
  for (const name of await caches.keys()) {
    if (!name.startsWith('sudoku-') || name === CACHE) continue;
    const old = await (await caches.open(name)).match(file);
    if (!old) continue;
    const copy = old.clone();
    if (await sha256(await old.arrayBuffer()) === hash) return copy;
  }
  return null;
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
