// Serves the built page on 127.0.0.1, compressed with gzip where the browser takes it. The
// site's files are compressed as the server starts (off the event loop), so that the first
// page load does not wait for it; other files when first asked for, again when they change.
// Usage: node tools/web/serve.mjs SITE_DIR [PORT]   (PORT 0 or none: any free port)
import { createServer } from 'node:http';
import { readFile, readdir, stat } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { promisify } from 'node:util';
import { gzip } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.png': 'image/png',
};

const gzipAsync = promisify(gzip);

// file -> { version, bytes: a promise of the gzip bytes }; version: the file's size and time.
function compressor() {
  const compressed = new Map();
  return async (file, info) => {
    const version = `${info.size}:${info.mtimeMs}`;
    let entry = compressed.get(file);
    if (!entry || entry.version !== version) {
      const bytes = readFile(file).then((body) => gzipAsync(body, { level: 9 }));
      entry = { version, bytes };
      compressed.set(file, entry);
      bytes.catch(() => compressed.get(file) === entry && compressed.delete(file));
    }
    return entry.bytes;
  };
}

// mounts: { '/': siteDir, '/scripts/': otherDir, ... }; a path outside them is not served.
// The server's compressedSize(file) resolves to what it sends of that file to a browser
// taking gzip.
export function startServer(mounts, port = 0) {
  const compressed = compressor();
  if (mounts['/']) {
    readdir(mounts['/'], { withFileTypes: true }).then((entries) => {
      for (const entry of entries) {
        if (!entry.isFile()) continue;
        const file = join(mounts['/'], entry.name);
        stat(file).then((info) => compressed(file, info)).catch(() => {});
      }
    }).catch(() => {});
  }
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const prefix = Object.keys(mounts).filter((p) => path.startsWith(p))
      .sort((a, b) => b.length - a.length)[0];
    if (!prefix) return notFound(response);
    const root = normalize(mounts[prefix]);
    let file = normalize(join(root, path.slice(prefix.length) || 'index.html'));
    if (file !== root && !file.startsWith(root.endsWith(sep) ? root : root + sep)) return notFound(response);
    const headers = { 'Content-Type': TYPES[extname(file)] || 'application/octet-stream',
                      'Cache-Control': 'no-cache' };
    let body;
    try {
      const info = await stat(file);
      if (!info.isFile()) return notFound(response);
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        body = await compressed(file, info);
        headers['Content-Encoding'] = 'gzip';
      } else {
        body = await readFile(file);
      }
    } catch {
      return notFound(response);
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  server.compressedSize = async (file) => (await compressed(file, await stat(file))).length;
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
