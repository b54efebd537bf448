// Serves the built page (build/web/page) over HTTP: node web/serve.mjs [--host H] [--port P] [DIR]
// Files go out gzip-compressed when the browser accepts it (as any web server would send them,
// so the page weight measured here is what a player downloads). No threads are used by the game,
// so no cross-origin isolation headers are needed.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { networkInterfaces } from 'node:os';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
};

export function startServer({ root, host = '127.0.0.1', port = 8080 }) {
  const base = resolve(root);
  const compressed = new Map();  // path -> { mtime, body }
  const server = createServer(async (req, res) => {
    try {
      const url = new URL(req.url, 'http://x');
      let rel = decodeURIComponent(url.pathname);
      if (rel.endsWith('/')) rel += 'zingaroo.html';
      const file = normalize(join(base, rel));
      if (file !== base && !file.startsWith(base + sep)) throw Object.assign(new Error(), { code: 'ENOENT' });
      const info = await stat(file);
      let body = await readFile(file);
      const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-cache' };
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '')) {
        let c = compressed.get(file);
        if (!c || c.mtime !== info.mtimeMs) {
          c = { mtime: info.mtimeMs, body: gzipSync(body, { level: 9 }) };
          compressed.set(file, c);
        }
        body = c.body;
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === 'HEAD' ? undefined : body);
    } catch (e) {
      res.writeHead(e.code === 'ENOENT' || e.code === 'EISDIR' ? 404 : 500, { 'Content-Type': 'text/plain' });
      res.end(e.code === 'ENOENT' ? 'not found\n' : 'server error\n');
    }
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, host, () => ok(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const args = process.argv.slice(2);
  const opt = (name, fallback) => {
    const i = args.indexOf(name);
    if (i < 0) return fallback;
    const v = args[i + 1];
    args.splice(i, 2);
    return v;
  };
  const fail = (status, message) => {
    console.error(`serve-web: ${message}`);
    process.exit(status);
  };
  const host = opt('--host', '127.0.0.1');
  const portText = opt('--port', '8080');
  // 0 lets the system pick a free port (the tests use it).
  if (!/^\d{1,5}$/.test(portText ?? '') || Number(portText) > 65535)
    fail(2, `--port needs a port number from 0 to 65535 (got ${JSON.stringify(portText ?? '')})`);
  const port = Number(portText);
  const root = args[0] || join(fileURLToPath(new URL('..', import.meta.url)), 'build/web/page');
  try {
    await stat(join(root, 'zingaroo.html'));
  } catch {
    fail(1, `no built page in ${root}: run ./scripts/build-web.sh first`);
  }
  let server;
  try {
    server = await startServer({ root, host, port });
  } catch (e) {
    fail(1, `cannot serve on ${host}:${port}: ${e.code === 'EADDRINUSE' ? 'the port is in use' : e.message}`);
  }
  const { port: bound } = server.address();
  console.log(`serving ${root} on http://${host}:${bound}/`);
  if (host === '0.0.0.0') {
    for (const list of Object.values(networkInterfaces()))
      for (const a of list || [])
        if (a.family === 'IPv4' && !a.internal) console.log(`  on this network: http://${a.address}:${bound}/`);
  }
}
