// Keeps every file of the site, so the game starts with no network after one visit. The
// build writes the file list and a version made from the files' contents, so it changes
// exactly when a file does; a new version installs beside the old one and takes over at
// once, while a page already running keeps the game it loaded until the player restarts.
// The files are fetched past the browser's HTTP cache: a host that sends max-age would
// otherwise hand the new version's cache the old files.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'sudoku-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) => new Request(file, {cache: 'reload'})))).then(() => self.skipWaiting()));
});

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
