// The page's files as served (src/web/serve.mjs) after the build has
// compressed them (src/web/compress.mjs): each in the encoding the browser
// takes, brotli before gzip, as it is where it does not compress.
//
//   node --test tests/web/serve.test.mjs

import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import zlib from 'node:zlib';

import { compressFolder } from '../../src/web/compress.mjs';
import { serve } from '../../src/web/serve.mjs';

function get(url, acceptEncoding) {
  return new Promise((resolve, reject) => {
    http.get(url, { headers: acceptEncoding ? { 'Accept-Encoding': acceptEncoding } : {} }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

test('each file goes in the encoding the browser takes, and as it is where compressing gains nothing or it changed since', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'stash-serve-'));
  const script = Buffer.from('console.log("stash");\n'.repeat(400));
  const picture = Buffer.from(Array.from({ length: 4096 }, (_, i) => (i * 2654435761) % 251));
  fs.writeFileSync(path.join(dir, 'index.html'), '<!doctype html><title>Stash</title>\n'.repeat(20));
  fs.writeFileSync(path.join(dir, 'stash.js'), script);
  fs.writeFileSync(path.join(dir, 'stash.js.gz'), 'stale, from a build before');
  fs.writeFileSync(path.join(dir, 'gone.wasm.br'), 'its file is gone');
  fs.writeFileSync(path.join(dir, 'tiny.txt'), 'x');
  fs.mkdirSync(path.join(dir, 'assets'));
  fs.writeFileSync(path.join(dir, 'assets', 'a.png'), picture);
  const { before, after } = compressFolder(dir);
  assert.ok(after < before / 10, `${after} of ${before}`);
  assert.ok(!fs.existsSync(path.join(dir, 'gone.wasm.br')));
  assert.ok(!fs.existsSync(path.join(dir, 'tiny.txt.gz')), 'not smaller, so not kept');
  assert.ok(!fs.existsSync(path.join(dir, 'assets', 'a.png.gz')), 'a picture is compressed already');

  const { server, url } = await serve(dir, 0);
  try {
    const cases = [
      ['br, gzip, deflate', 'br', zlib.brotliDecompressSync],
      ['gzip;q=1.0', 'gzip', zlib.gunzipSync],
      ['', undefined, (body) => body],
      ['identity', undefined, (body) => body],
    ];
    for (const [accept, encoding, decode] of cases) {
      const { headers, body } = await get(`${url}stash.js`, accept);
      assert.equal(headers['content-encoding'], encoding, accept);
      assert.equal(Number(headers['content-length']), body.length, accept);
      assert.match(headers['vary'], /Accept-Encoding/);
      assert.match(headers['content-type'], /^text\/javascript/);
      assert.deepEqual(decode(body), script, accept);
    }
    const shown = await get(`${url}assets/a.png`, 'br, gzip');
    assert.equal(shown.headers['content-encoding'], undefined);
    assert.deepEqual(shown.body, picture);
    // A file changed after the build compressed it goes as it is now.
    const changed = Buffer.from('console.log("changed");\n');
    fs.writeFileSync(path.join(dir, 'stash.js'), changed);
    const later = new Date(Date.now() + 5000);
    fs.utimesSync(path.join(dir, 'stash.js'), later, later);
    const fresh = await get(`${url}stash.js`, 'br, gzip');
    assert.equal(fresh.headers['content-encoding'], undefined);
    assert.deepEqual(fresh.body, changed);
    const tiny = await get(`${url}tiny.txt`, 'br, gzip');
    assert.equal(tiny.headers['content-encoding'], undefined);
    assert.equal(tiny.body.toString(), 'x');
  } finally {
    server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
