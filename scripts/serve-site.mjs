// serve-site.mjs: a static file server for the web build's site on the loopback address only, as
// a static host should serve it: a file's ".br" or ".gz" copy where the browser takes it (with
// Content-Encoding and Vary: Accept-Encoding), files with a content hash in their name kept for
// good (immutable), the page and the service worker checked with the server every time.
// Usage: node scripts/serve-site.mjs [SITE_DIR] [PORT]   (defaults: build-web/site, 8080)
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.data': 'application/octet-stream',
};

// "pellmark.3f2a9c01b4.wasm": a name that changes with the file's bytes.
const HASHED = /\.[0-9a-f]{10}\.[^/]+$/;
const ENCODINGS = [
  ['br', '.br'],
  ['gzip', '.gz'],
];

// The copy to send: the first compressed one the request accepts and the site has.
function pickEncoding(file, accepted) {
  const takes = new Set(
    String(accepted || '')
      .split(',')
      .map((e) => e.split(';')[0].trim())
  );
  for (const [name, suffix] of ENCODINGS) {
    if (takes.has(name) && fs.existsSync(file + suffix)) {
      return { name, file: file + suffix };
    }
  }
  return null;
}

// Serves `root` on 127.0.0.1:`port` (0 picks a free port); resolves to the server once it
// listens. `served` counts what was sent, by path, and `encodings` how, for checks of the
// download; `setRoot` serves another folder from then on (a deployment of a new build).
export function serveSite(root, port = 0) {
  let absRoot = path.resolve(root);
  const served = new Map();
  const encodings = new Map();
  const server = http.createServer((req, res) => {
    let urlPath;
    try {
      urlPath = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (urlPath.endsWith('/')) {
      urlPath += 'index.html';
    }
    const file = path.join(absRoot, path.normalize(urlPath));
    if (!file.startsWith(absRoot + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
        return;
      }
      // A copy the browser already holds is confirmed, not sent again (whole seconds, as the
      // header has them).
      const modified = new Date(Math.floor(st.mtimeMs / 1000) * 1000);
      const caching = HASHED.test(urlPath) ? 'public, max-age=31536000, immutable' : 'no-cache';
      const since = Date.parse(req.headers['if-modified-since'] || '');
      if (!Number.isNaN(since) && since >= modified.getTime()) {
        res.writeHead(304, { 'Last-Modified': modified.toUTCString(), 'Cache-Control': caching, Vary: 'Accept-Encoding' }).end();
        return;
      }
      const encoding = pickEncoding(file, req.headers['accept-encoding']);
      const sent = encoding ? encoding.file : file;
      const size = encoding ? fs.statSync(sent).size : st.size;
      const headers = {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': size,
        'Cache-Control': caching,
        'Last-Modified': modified.toUTCString(),
        Vary: 'Accept-Encoding',
      };
      if (encoding) {
        headers['Content-Encoding'] = encoding.name;
      }
      res.writeHead(200, headers);
      served.set(urlPath, (served.get(urlPath) || 0) + size);
      encodings.set(urlPath, encoding ? encoding.name : 'identity');
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      fs.createReadStream(sent).pipe(res);
    });
  });
  server.served = served;
  server.encodings = encodings;
  server.setRoot = (dir) => {
    absRoot = path.resolve(dir);
  };
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const root = process.argv[2] || 'build-web/site';
  const port = Number(process.argv[3] || 8080);
  if (!fs.existsSync(path.join(root, 'index.html'))) {
    console.error(`serve-site: no ${root}/index.html; run make web first`);
    process.exit(1);
  }
  const server = await serveSite(root, port);
  console.log(`Pellmark is served at http://127.0.0.1:${server.address().port}/ (Ctrl-C stops)`);
}
