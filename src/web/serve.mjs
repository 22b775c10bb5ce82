// Serves the browser game's folder (build-web/web) on the loopback address,
// or on another address of the machine when asked, for playing it and for
// the browser test. Only files inside the folder are served, and only to GET
// and HEAD: a link inside it that leads out of it is not followed. A file's
// precompressed form is sent to a browser that takes it. No request, however
// malformed, stops it: a target that names no path is answered 400.
//
//   node src/web/serve.mjs DIR [PORT [HOST]]

import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.mp3': 'audio/mpeg',
  '.wav': 'audio/wav',
  '.ogg': 'audio/ogg',
};

// The path a request's target names, decoded: from a path ('/a/b?x') or a
// whole http address; null for any other target (a malformed escape, a NUL
// or other control byte, '*', a CONNECT's 'host:port').
export function requestPathOf(target) {
  let pathPart = null;
  if (target.startsWith('/')) {
    pathPart = target.split(/[?#]/)[0];
  } else if (/^https?:\/\//i.test(target)) {
    try {
      pathPart = new URL(target).pathname;
    } catch {
      return null;
    }
  }
  if (pathPart === null) return null;
  let decoded;
  try {
    decoded = decodeURIComponent(pathPart);
  } catch {
    return null;
  }
  return /[\x00-\x1f\x7f]/.test(decoded) ? null : decoded;
}

// The file a decoded request path names inside root, or null when it leads
// out of the folder.
export function fileFor(root, relative) {
  const file = path.resolve(root, '.' + path.posix.normalize('/' + relative));
  if (file !== root && !file.startsWith(root + path.sep)) return null;
  return file;
}

// Where file really is, every link on its way followed, when that is still
// inside root (given with its own links followed); null otherwise.
function realFileInside(realRoot, file) {
  let real;
  try {
    real = fs.realpathSync(file);
  } catch {
    return null;
  }
  return real.startsWith(realRoot + path.sep) ? real : null;
}

// The port a command line names: a whole number from 1 to 65535, or null
// (an empty word, '1e3' or '0x50' are no port).
export function portOf(text) {
  if (!/^[0-9]{1,5}$/.test(text)) return null;
  const port = Number(text);
  return port >= 1 && port <= 65535 ? port : null;
}

// The precompressed form of a file (compress.mjs) the request takes, if
// there is one inside root, brotli before gzip: where it really is, its
// encoding and size. A form older than its file was made from an earlier
// one and is passed over.
function encodedFormOf(realRoot, file, fileStats, acceptEncoding) {
  const accepted = new Set((acceptEncoding || '').split(',').map((part) => part.split(';')[0].trim().toLowerCase()));
  for (const [suffix, encoding] of [['.br', 'br'], ['.gz', 'gzip']]) {
    if (!accepted.has(encoding)) continue;
    const real = realFileInside(realRoot, file + suffix);
    const stats = real && fs.statSync(real, { throwIfNoEntry: false });
    if (stats && stats.isFile() && stats.mtimeMs >= fileStats.mtimeMs) return { real, encoding, size: stats.size };
  }
  return null;
}

function answer(response, status, text) {
  response.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8' });
  response.end(text + '\n');
}

function handle(root, realRoot, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') return answer(response, 405, 'GET only');
  const relative = requestPathOf(request.url);
  if (relative === null) return answer(response, 400, 'not a path');
  let file = fileFor(root, relative);
  if (!file) return answer(response, 404, 'not found');
  fs.stat(file, (error, stats) => {
    if (!error && stats.isDirectory()) {
      file = path.join(file, 'index.html');
      stats = fs.existsSync(file) ? fs.statSync(file) : null;
    }
    const real = !error && stats && stats.isFile() ? realFileInside(realRoot, file) : null;
    if (!real) return answer(response, 404, 'not found');
    // An unchanged file is not sent again (the offline copy asks each time).
    const modified = new Date(Math.floor(stats.mtimeMs / 1000) * 1000);
    const since = Date.parse(request.headers['if-modified-since'] || '');
    if (since >= modified.getTime()) {
      response.writeHead(304, { 'Last-Modified': modified.toUTCString(), 'Cache-Control': 'no-cache' });
      return response.end();
    }
    const encoded = encodedFormOf(realRoot, file, stats, request.headers['accept-encoding']);
    response.writeHead(200, {
      'Content-Type': kTypes[path.extname(file).toLowerCase()] || 'application/octet-stream',
      'Content-Length': encoded ? encoded.size : stats.size,
      ...(encoded && { 'Content-Encoding': encoded.encoding }),
      'Vary': 'Accept-Encoding',
      'Last-Modified': modified.toUTCString(),
      // The browser asks again each time, so a rebuilt game is found at once.
      'Cache-Control': 'no-cache',
    });
    if (request.method === 'HEAD') return response.end();
    fs.createReadStream(encoded ? encoded.real : real).on('error', () => response.destroy()).pipe(response);
  });
}

// Starts serving root; port 0 takes any free one. Resolves with the server
// and the page's address.
export function serve(root, port = 8080, host = '127.0.0.1') {
  const folder = path.resolve(root);
  const realFolder = fs.realpathSync(folder);
  // Whatever one request holds, the server goes on answering the others.
  const server = http.createServer((request, response) => {
    try {
      handle(folder, realFolder, request, response);
    } catch {
      if (!response.headersSent) answer(response, 500, 'cannot answer');
      else response.destroy();
    }
  });
  // A request that is not HTTP/1 at all (a NUL, HTTP/0.9) or whose head is
  // over 16 KB is answered so and its connection closed; a CONNECT finds no
  // tunnel.
  server.on('clientError', (error, socket) => {
    const status = error.code === 'HPE_HEADER_OVERFLOW' ? '431 Request Header Fields Too Large' : '400 Bad Request';
    if (socket.writable && !socket.bytesWritten) socket.end(`HTTP/1.1 ${status}\r\nConnection: close\r\n\r\n`);
    else socket.destroy();
  });
  server.on('connect', (request, socket) => socket.end('HTTP/1.1 405 Method Not Allowed\r\nConnection: close\r\n\r\n'));
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      const { port: bound } = server.address();
      resolve({ server, url: `http://${host.includes(':') ? `[${host}]` : host}:${bound}/` });
    });
  });
}

// What the server tells its user: where the game is, and, when that is not
// the machine itself alone, that everybody who reaches the address can play.
function servingMessage(url, host) {
  const local = host === 'localhost' || host === '::1' || /^127\./.test(host);
  if (local) return `Stash is being served at ${url} (Ctrl+C stops it)`;
  const everywhere = host === '0.0.0.0' || host === '::';
  const addresses = Object.values(os.networkInterfaces()).flat()
    .filter((face) => face && !face.internal && face.family === 'IPv4').map((face) => face.address);
  const where = everywhere ? `${url}, on every address of this machine (${addresses.join(', ') || 'none found'})` : url;
  return `Stash is being served at ${where}. This opens the game to every device that can reach ` +
    `${everywhere ? 'this machine' : host} on its network, not just to this machine (Ctrl+C stops it). ` +
    'Playing offline and installing the game need https or localhost: over this address the game plays, ' +
    'but keeps no offline copy.';
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [root, port, host = '127.0.0.1'] = process.argv.slice(2);
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    console.error('usage: node serve.mjs DIR [PORT [HOST]]  (DIR holds the built page, index.html)');
    process.exit(2);
  }
  const chosen = port === undefined ? 8080 : portOf(port);
  if (chosen === null) {
    console.error(`not a port: '${port}' (a whole number from 1 to 65535)`);
    process.exit(2);
  }
  serve(root, chosen, host)
    .then(({ url }) => console.log(servingMessage(url, host)))
    .catch((error) => {
      console.error(`cannot serve the game: ${error.message}`);
      process.exit(1);
    });
}
