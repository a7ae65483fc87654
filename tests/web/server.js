// A plain static server for the built site, as the page's contract allows a test to serve
// it: every response "Cache-Control: no-store" (or the header given, as a host that lets
// browsers keep files would send), .wasm as application/wasm, nothing else.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.json': 'application/json',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves `root` on 127.0.0.1 at a free port; resolves to {url, close, publish, requests}.
// publish(dir) serves another folder from then on, as a deploy of a new version does;
// requests lists the paths asked for, in order.
function serve(root, {cacheControl = 'no-store'} = {}) {
  let base = path.resolve(root);
  const requests = [];
  const server = http.createServer((request, response) => {
    let file = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    requests.push(file);
    if (file.endsWith('/')) file += 'index.html';
    const full = path.join(base, path.normalize(file));
    if (!full.startsWith(base + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    fs.readFile(full, (error, body) => {
      if (error) {
        response.writeHead(404, {'Cache-Control': 'no-store'}).end();
        return;
      }
      const type = TYPES[path.extname(full)] || 'application/octet-stream';
      response.writeHead(200, {'Content-Type': type, 'Cache-Control': cacheControl}).end(body);
    });
  });
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({
        url: `http://127.0.0.1:${server.address().port}/`,
        publish: (dir) => { base = path.resolve(dir); },
        requests,
        // Stops at once, open connections too: the network is gone.
        close: () => new Promise((done) => {
          for (const socket of sockets) socket.destroy();
          server.close(() => done());
        }),
      });
    });
  });
}

module.exports = {serve};
