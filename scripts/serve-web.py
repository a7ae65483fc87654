#!/usr/bin/env python3
"""Serves the browser build (build-web/site) as static files and prints its URL.

    scripts/serve-web.py [--host 127.0.0.1] [--port 8080] [SITE_DIR]

Only this machine can open it unless --host names an address a phone on the same network
can reach (0.0.0.0 for every interface). A phone installs the game only from a secure
origin (https, or http://localhost on the phone itself); over plain http from another
machine it still plays, without installation or offline start.

Responses are compressed (brotli when the Python module is there and the browser takes it,
else gzip), and sent with the cache headers a service-worker site wants: the file names do
not change between versions, so the browser revalidates every file ("no-cache", with an
ETag) instead of keeping an old one for a while, and the service worker, which keeps its own
copy, sees a new version as soon as it is published.
"""
import argparse
import functools
import gzip
import hashlib
import http.server
import os
import socket
import sys
import threading

try:
    import brotli  # Debian: python3-brotli
except ImportError:
    brotli = None

TYPES = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
         ".data": "application/octet-stream", ".webmanifest": "application/manifest+json", ".png": "image/png",
         ".txt": "text/plain; charset=utf-8", ".json": "application/json"}
# PNG is compressed already.
COMPRESSIBLE = {".html", ".js", ".wasm", ".data", ".webmanifest", ".txt", ".json"}


class CompressedFiles:
    """A file's bytes and its compressed forms, made once per version of the file."""

    def __init__(self):
        self.lock = threading.Lock()
        self.entries = {}

    def get(self, path):
        stat = os.stat(path)
        key = (stat.st_mtime_ns, stat.st_size)
        with self.lock:
            entry = self.entries.get(path)
            if entry and entry["key"] == key:
                return entry
        with open(path, "rb") as f:
            body = f.read()
        entry = {"key": key, "identity": body, "etag": '"%s"' % hashlib.sha256(body).hexdigest()[:32]}
        if os.path.splitext(path)[1] in COMPRESSIBLE:
            entry["gzip"] = gzip.compress(body, 9, mtime=0)
            if brotli is not None:
                entry["br"] = brotli.compress(body)
        with self.lock:
            self.entries[path] = entry
        return entry


class SiteHandler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def __init__(self, *args, site, files, **kwargs):
        self.site = site
        self.files = files
        super().__init__(*args, **kwargs)

    def log_message(self, format, *args):  # quiet: one line per request is noise on a phone's reloads
        pass

    def local_path(self):
        name = self.path.split("?", 1)[0].split("#", 1)[0]
        if name.endswith("/"):
            name += "index.html"
        full = os.path.realpath(os.path.join(self.site, name.lstrip("/")))
        if not full.startswith(self.site + os.sep) or not os.path.isfile(full):
            return None
        return full

    def encoding(self, entry):
        accepted = {part.split(";")[0].strip() for part in self.headers.get("Accept-Encoding", "").split(",")}
        for name in ("br", "gzip"):
            if name in accepted and name in entry:
                return name
        return "identity"

    def do_HEAD(self):
        self.respond(send_body=False)

    def do_GET(self):
        self.respond(send_body=True)

    def respond(self, send_body):
        path = self.local_path()
        if path is None:
            self.send_response(404)
            self.send_header("Content-Length", "0")
            self.end_headers()
            return
        entry = self.files.get(path)
        encoding = self.encoding(entry)
        etag = entry["etag"][:-1] + ("" if encoding == "identity" else "-" + encoding) + '"'
        common = [("ETag", etag), ("Cache-Control", "no-cache"), ("Vary", "Accept-Encoding")]
        if self.headers.get("If-None-Match") == etag:
            self.send_response(304)
            for header in common:
                self.send_header(*header)
            self.end_headers()
            return
        body = entry[encoding]
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(len(body)))
        if encoding != "identity":
            self.send_header("Content-Encoding", encoding)
        for header in common:
            self.send_header(*header)
        self.end_headers()
        if send_body:
            self.wfile.write(body)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Serve the browser build of Sudoku.")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=8080, help="port (default 8080)")
    parser.add_argument("site", nargs="?", default=os.path.join(root, "build-web", "site"))
    args = parser.parse_args()
    site = os.path.realpath(args.site)
    if not os.path.isfile(os.path.join(site, "index.html")):
        sys.exit(f"serve-web: no site in {site} (run scripts/build-web.sh)")
    handler = functools.partial(SiteHandler, site=site, files=CompressedFiles())
    try:
        server = http.server.ThreadingHTTPServer((args.host, args.port), handler)
    except OSError as error:
        sys.exit(f"serve-web: cannot listen on {args.host}:{args.port}: {error.strerror}")
    shown = args.host
    if args.host in ("0.0.0.0", ""):
        shown = socket.gethostbyname(socket.gethostname())
    print(f"Sudoku is served at http://{shown}:{args.port}/  (Ctrl+C stops)", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
