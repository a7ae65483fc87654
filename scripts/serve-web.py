#!/usr/bin/env python3
"""Serves the browser build (build-web/site) as plain static files and prints its URL.

    scripts/serve-web.py [--host 127.0.0.1] [--port 8080] [SITE_DIR]

Only this machine can open it unless --host names an address a phone on the same network
can reach (0.0.0.0 for every interface). A phone installs the game only from a secure
origin (https, or http://localhost on the phone itself); over plain http from another
machine it still plays, without installation or offline start.
"""
import argparse
import functools
import http.server
import os
import socket
import sys


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".data": "application/octet-stream"}

    def log_message(self, format, *args):  # quiet: one line per request is noise on a phone's reloads
        pass


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Serve the browser build of Sudoku.")
    parser.add_argument("--host", default="127.0.0.1", help="address to listen on (default 127.0.0.1)")
    parser.add_argument("--port", type=int, default=8080, help="port (default 8080)")
    parser.add_argument("site", nargs="?", default=os.path.join(root, "build-web", "site"))
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.site, "index.html")):
        sys.exit(f"serve-web: no site in {args.site} (run scripts/build-web.sh)")
    handler = functools.partial(SiteHandler, directory=args.site)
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
