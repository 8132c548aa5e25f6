// Serves the built page on 127.0.0.1, compressed with gzip where the browser takes it.
// Usage: node tools/web/serve.mjs SITE_DIR [PORT]   (PORT 0 or none: any free port)
import { createServer } from 'node:http';
import { readFileSync } from 'node:fs';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.png': 'image/png',
};

// mounts: { '/': siteDir, '/scripts/': otherDir, ... }; a path outside them is not served.
// The server's compressedSize(file) is what it sends of that file to a browser taking gzip.
export function startServer(mounts, port = 0) {
  const compressed = new Map();  // file -> gzip bytes, made once
  const gzipped = (file, body) => {
    if (!compressed.has(file)) compressed.set(file, gzipSync(body, { level: 9 }));
    return compressed.get(file);
  };
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const prefix = Object.keys(mounts).filter((p) => path.startsWith(p))
      .sort((a, b) => b.length - a.length)[0];
    if (!prefix) return notFound(response);
    const root = normalize(mounts[prefix]);
    let file = normalize(join(root, path.slice(prefix.length) || 'index.html'));
    if (file !== root && !file.startsWith(root.endsWith(sep) ? root : root + sep)) return notFound(response);
    let body;
    try {
      body = await readFile(file);
    } catch {
      return notFound(response);
    }
    const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache' };
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      body = gzipped(file, body);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  server.compressedSize = (file) => gzipped(file, readFileSync(file)).length;
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

function notFound(response) {
  response.writeHead(404, { 'Content-Type': 'text/plain' });
  response.end('not found');
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site, port] = process.argv.slice(2);
  const server = await startServer({ '/': site }, Number(port || 8080));
  console.log(`Vornhold is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
