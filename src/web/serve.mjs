// Serves the browser game's folder (build-web/web) on the loopback address,
// for playing it and for the browser test. Only files inside the folder are
// served, and only to GET and HEAD.
//
//   node src/web/serve.mjs DIR [PORT]

import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.mp3': 'audio/mpeg',
  '.wav': 'audio/wav',
  '.ogg': 'audio/ogg',
};

// The file a request path names inside root, or null when it names none
// there (a malformed escape, a NUL, or a way out of the folder).
export function fileFor(root, requestPath) {
  let relative;
  try {
    relative = decodeURIComponent(requestPath);
  } catch {
    return null;
  }
  if (relative.includes('\0')) return null;
  const file = path.resolve(root, '.' + path.posix.normalize('/' + relative));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return file;
}

function answer(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
  response.end(text + '\n');
}

function handle(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') return answer(response, 405, 'GET only');
  const pathname = new URL(request.url, 'http://localhost').pathname;
  let file = fileFor(root, pathname);
  if (!file) return answer(response, 404, 'not found');
  fs.stat(file, (error, stats) => {
    if (!error && stats.isDirectory()) {
      file = path.join(file, 'index.html');
      stats = fs.existsSync(file) ? fs.statSync(file) : null;
    }
    if (error || !stats || !stats.isFile()) return answer(response, 404, 'not found');
    response.writeHead(200, {
      'Content-Type': kTypes[path.extname(file).toLowerCase()] || 'application/octet-stream',
      'Content-Length': stats.size,
      // A rebuilt game is picked up by a plain reload.
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') return response.end();
    fs.createReadStream(file).on('error', () => response.destroy()).pipe(response);
  });
}

// Starts serving root; port 0 takes any free one. Resolves with the server
// and the page's address.
export function serve(root, port = 8080, host = '127.0.0.1') {
  const folder = path.resolve(root);
  const server = http.createServer((request, response) => handle(folder, request, response));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const { port: bound } = server.address();
      resolve({ server, url: `http://${host}:${bound}/` });
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [root, port] = process.argv.slice(2);
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    console.error('usage: node serve.mjs DIR [PORT]  (DIR holds the built page, index.html)');
    process.exit(2);
  }
  serve(root, port === undefined ? 8080 : Number(port))
    .then(({ url }) => console.log(`Stash is being served at ${url} (Ctrl+C stops it)`))
    .catch((error) => {
      console.error(`cannot serve the game: ${error.message}`);
      process.exit(1);
    });
}
