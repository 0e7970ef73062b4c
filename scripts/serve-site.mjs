// serve-site.mjs: a static file server for the web build's site on the loopback address only.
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

// Serves `root` on 127.0.0.1:`port` (0 picks a free port); resolves to the server once it
// listens. `bytes` counts what was sent, by path, for checks of the download's size.
export function serveSite(root, port = 0) {
  const absRoot = path.resolve(root);
  const served = new Map();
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
      const since = Date.parse(req.headers['if-modified-since'] || '');
      if (!Number.isNaN(since) && since >= modified.getTime()) {
        res.writeHead(304, { 'Last-Modified': modified.toUTCString(), 'Cache-Control': 'no-cache' }).end();
        return;
      }
      res.writeHead(200, {
        'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
        'Content-Length': st.size,
        'Cache-Control': 'no-cache',
        'Last-Modified': modified.toUTCString(),
      });
      served.set(urlPath, (served.get(urlPath) || 0) + st.size);
      if (req.method === 'HEAD') {
        res.end();
        return;
      }
      fs.createReadStream(file).pipe(res);
    });
  });
  server.served = served;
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
