// Precompresses a built page for serving: beside each file that compresses
// (the page, its scripts, the WebAssembly, the packed pictures, the
// manifest; not the pictures and sounds, which are compressed already) goes
// FILE.br (brotli) and FILE.gz (gzip), each only where it is smaller. A
// server sends the one the browser takes, with its Content-Encoding.
//
//   node src/web/compress.mjs DIR

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { filesBelow } from './folder-files.mjs';

const kCompressible = new Set(['.html', '.js', '.mjs', '.wasm', '.data', '.webmanifest', '.json', '.txt']);
const kEncodings = [
  ['.br', (bytes) => zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  })],
  ['.gz', (bytes) => zlib.gzipSync(bytes, { level: 9 })],
];

export function compressFolder(dir) {
  let before = 0, after = 0;
  const files = filesBelow(dir);
  for (const file of files) {
    const encoded = kEncodings.find(([suffix]) => file.endsWith(suffix));
    // A compressed form whose file is gone goes too.
    if (encoded) {
      if (!files.includes(file.slice(0, -encoded[0].length))) fs.rmSync(path.join(dir, file));
      continue;
    }
    if (!kCompressible.has(path.extname(file).toLowerCase())) continue;
    const bytes = fs.readFileSync(path.join(dir, file));
    before += bytes.length;
    let smallest = bytes.length;
    for (const [suffix, compress] of kEncodings) {
      const target = path.join(dir, file + suffix);
      const compressed = compress(bytes);
      if (compressed.length < bytes.length) fs.writeFileSync(target, compressed);
      else fs.rmSync(target, { force: true });
      smallest = Math.min(smallest, compressed.length);
    }
    after += smallest;
  }
  return { before, after };
}

if (process.argv[1] && path.resolve(process.argv[1]) === new URL(import.meta.url).pathname) {
  const [dir] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node compress.mjs DIR');
    process.exit(2);
  }
  const { before, after } = compressFolder(dir);
  console.log(`compress: ${Math.round(before / 1024)} KiB of compressible files, ${Math.round(after / 1024)} KiB as sent`);
}
