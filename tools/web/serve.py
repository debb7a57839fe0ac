#!/usr/bin/env python3
"""Serves the browser build's site folder (tools/web/site.py) the way a production host should.

    serve.py SITE_DIR [--port N] [--lan]

- Only SITE_DIR is served: no listing of folders, nothing above it.
- A browser that accepts brotli (or gzip) gets the precompressed copy beside the file (NAME.br,
  NAME.gz) with Content-Encoding, Content-Length of what is sent and Vary: Accept-Encoding.
- Content types: application/wasm for .wasm (streaming compilation needs it), text/javascript,
  text/html, application/manifest+json, image/png, application/octet-stream for .data.
- Caching: the versioned files (NAME.HASH.EXT) are immutable for a year; index.html, sw.js and the
  manifest are revalidated on every visit (no-cache), so a new version is seen at once.
- --lan listens on all interfaces and prints the address to open on a phone in the same network;
  otherwise 127.0.0.1 only. --port 0 picks a free port. The first line printed is the address.
"""
import argparse
import http.server
import os
import re
import socket
import sys
from urllib.parse import unquote

TYPES = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.data': 'application/octet-stream',
    '.webmanifest': 'application/manifest+json',
    '.png': 'image/png',
    '.json': 'application/json',
}
VERSIONED = re.compile(r'\.[0-9a-f]{10}\.[a-z]+$')
ENCODINGS = (('br', '.br'), ('gzip', '.gz'))


class SiteHandler(http.server.BaseHTTPRequestHandler):
    server_version = 'VelmoraSite'
    protocol_version = 'HTTP/1.1'  # keep-alive: the page's files come over one connection
    root = '.'

    def do_HEAD(self):
        self.answer(body=False)

    def do_GET(self):
        self.answer(body=True)

    def answer(self, body):
        path = self.path.split('?', 1)[0].split('#', 1)[0]
        name = unquote(path).lstrip('/') or 'index.html'
        file = os.path.realpath(os.path.join(self.root, name))
        if not file.startswith(self.root + os.sep) or not os.path.isfile(file):
            return self.send_error(404)
        ext = os.path.splitext(file)[1]
        accepted = {part.split(';')[0].strip() for part in self.headers.get('Accept-Encoding', '').split(',')}
        sent, encoding = file, None
        if ext not in ('.br', '.gz'):
            for coding, suffix in ENCODINGS:
                if coding in accepted and os.path.isfile(file + suffix):
                    sent, encoding = file + suffix, coding
                    break
        size = os.path.getsize(sent)
        self.send_response(200)
        self.send_header('Content-Type', TYPES.get(ext, 'application/octet-stream'))
        self.send_header('Content-Length', str(size))
        if encoding:
            self.send_header('Content-Encoding', encoding)
        self.send_header('Vary', 'Accept-Encoding')
        if VERSIONED.search(name):
            self.send_header('Cache-Control', 'public, max-age=31536000, immutable')
        else:
            self.send_header('Cache-Control', 'no-cache')
        self.end_headers()
        if body:
            with open(sent, 'rb') as f:
                self.wfile.write(f.read())

    def log_message(self, format, *args):
        if os.environ.get('VERBOSE'):
            super().log_message(format, *args)


def lan_address():
    # The interface a packet to the outside would leave by (nothing is sent: UDP connect only routes).
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as s:
        try:
            s.connect(('10.255.255.255', 1))
            return s.getsockname()[0]
        except OSError:
            return None


def main():
    parser = argparse.ArgumentParser(description='Serve the browser build of Velmora')
    parser.add_argument('site')
    parser.add_argument('--port', type=int, default=int(os.environ.get('PORT', 8080)))
    parser.add_argument('--lan', action='store_true', help='listen on all interfaces (a phone in the same network)')
    options = parser.parse_args()
    root = os.path.realpath(options.site)
    if not os.path.isfile(os.path.join(root, 'index.html')):
        sys.exit(f'serve: {root}: no index.html (put the site together first: scripts/web)')
    SiteHandler.root = root
    server = http.server.ThreadingHTTPServer(('0.0.0.0' if options.lan else '127.0.0.1', options.port), SiteHandler)
    port = server.server_address[1]
    print(f'Velmora: http://127.0.0.1:{port}/ (Ctrl-C stops)', flush=True)
    if options.lan:
        address = lan_address()
        if address:
            print(f'On a phone in the same network: http://{address}:{port}/', flush=True)
        else:
            print('No network interface found besides this machine\'s own', flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == '__main__':
    main()
