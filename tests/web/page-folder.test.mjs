// The page's folder from outside the browser: what the local server hands
// out of it, and what the build copies into it from a pack made of links.
//
//   node --test tests/web/page-folder.test.mjs

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { portOf, serve } from '../../src/web/serve.mjs';

const kSource = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../src/web');

function get(url) {
  return new Promise((resolve, reject) => {
    http.get(url, (response) => {
      let body = '';
      response.on('data', (chunk) => { body += chunk; });
      response.on('end', () => resolve({ status: response.statusCode, body }));
    }).on('error', reject);
  });
}

// What the server sends back to bytes written on a connection of their own
// (ended there when they are no whole request): its status line, or 'closed'
// when it closes the connection without one.
function rawRequest(url, bytes, whole) {
  const { hostname, port } = new URL(url);
  return new Promise((resolve, reject) => {
    const socket = net.connect(Number(port), hostname, () => (whole ? socket.write(bytes) : socket.end(bytes)));
    let reply = '';
    socket.setTimeout(5000, () => {
      socket.destroy();
      reject(new Error(`no answer to ${JSON.stringify(bytes.slice(0, 60))}`));
    });
    socket.on('data', (chunk) => { reply += chunk; });
    socket.on('error', () => {});
    socket.on('close', () => resolve(reply.split('\r\n')[0] || 'closed'));
  });
}

describe('the local server', () => {
  let scratch, session;
  before(async () => {
    scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'stash-serve-'));
    const page = path.join(scratch, 'web');
    fs.mkdirSync(path.join(page, 'assets'), { recursive: true });
    fs.writeFileSync(path.join(page, 'index.html'), 'the page\n');
    fs.writeFileSync(path.join(page, 'assets', 'tone.mp3'), 'a tone\n');
    fs.writeFileSync(path.join(scratch, 'secret.txt'), 'not for the page\n');
    fs.symlinkSync(path.join(scratch, 'secret.txt'), path.join(page, 'secret-link.txt'));
    fs.symlinkSync('/etc', path.join(page, 'etc-link'));
    fs.symlinkSync(scratch, path.join(page, 'up-link'));
    fs.symlinkSync(path.join(page, 'assets', 'tone.mp3'), path.join(page, 'tone-link.mp3'));
    session = await serve(page, 0);
  });
  after(async () => {
    await new Promise((resolve) => session.server.close(resolve));
    fs.rmSync(scratch, { recursive: true, force: true });
  });

  test('serves the files inside its folder, links among them included, and nothing a link leads out to',
    async () => {
      for (const [address, status] of [
        ['', 200], ['assets/tone.mp3', 200], ['tone-link.mp3', 200],
        ['secret-link.txt', 404], ['etc-link/hostname', 404], ['etc-link/passwd', 404],
        ['up-link/secret.txt', 404],
        // Out and back in again: the file itself is the page's.
        ['up-link/web/index.html', 200], ['%2e%2e/secret.txt', 404],
      ]) {
        const { status: got, body } = await get(session.url + address);
        assert.equal(got, status, `${address}: ${body}`);
        if (status === 404) assert.doesNotMatch(body, /not for the page|root:/);
      }
    });

  test('answers any request line with an error of its own and goes on serving the next request', async () => {
    const long = '/' + 'a'.repeat(8192);
    for (const [line, status] of [
      ['GET // HTTP/1.1', /^HTTP\/1\.1 200/], ['GET /% HTTP/1.1', /^HTTP\/1\.1 400/],
      ['GET /%00 HTTP/1.1', /^HTTP\/1\.1 400/], ['GET /a%0d%0aSet-Cookie:x HTTP/1.1', /^HTTP\/1\.1 400/],
      ['GET http://127.0.0.1/assets/tone.mp3 HTTP/1.1', /^HTTP\/1\.1 200/],
      ['GET http://[::1 HTTP/1.1', /^HTTP\/1\.1 400/], ['GET ftp://x/ HTTP/1.1', /^HTTP\/1\.1 400/],
      ['GET * HTTP/1.1', /^HTTP\/1\.1 400/], ['GET index.html HTTP/1.1', /^HTTP\/1\.1 400/],
      [`GET ${long} HTTP/1.1`, /^HTTP\/1\.1 404/], [`GET ${long.repeat(3)} HTTP/1.1`, /^HTTP\/1\.1 431|^closed$/],
      ['GET /\0 HTTP/1.1', /^HTTP\/1\.1 400|^closed$/], ['CONNECT 127.0.0.1:22 HTTP/1.1', /^HTTP\/1\.1 405|^closed$/],
      ['OPTIONS * HTTP/1.1', /^HTTP\/1\.1 405/], ['BREW / HTTP/1.1', /^HTTP\/1\.1 400|^closed$/],
      ['GET /\r\n', /^HTTP\/1\.1 400|^closed$/], ['GET /', /^HTTP\/1\.1 400|^closed$/],
      ['\0\0\0\0', /^HTTP\/1\.1 400|^closed$/],
    ]) {
      const whole = !line.endsWith('\n') && line.includes(' HTTP/');
      const bytes = whole ? `${line}\r\nHost: x\r\nConnection: close\r\n\r\n` : line;
      assert.match(await rawRequest(session.url, bytes, whole), status, JSON.stringify(line.slice(0, 60)));
      const { status: after } = await get(session.url + 'assets/tone.mp3');
      assert.equal(after, 200, `after ${JSON.stringify(line.slice(0, 60))}`);
    }
    // A request line or a head that never ends holds only its own connection.
    const { hostname, port } = new URL(session.url);
    const stall = (start) => new Promise((resolve) => {
      const socket = net.connect(Number(port), hostname, () => resolve(socket));
      socket.on('error', () => {});
      socket.write(start);
    });
    const stalled = await Promise.all(['GET /', 'GET / HTTP/1.1\r\nHost: x\r\nX-Slow: '].map(stall));
    try {
      assert.equal((await get(session.url)).status, 200);
    } finally {
      for (const socket of stalled) socket.destroy();
    }
  });

  test('takes only a whole number from 1 to 65535 as its port', () => {
    for (const [text, port] of [['8080', 8080], ['1', 1], ['65535', 65535], ['', null], ['1e3', null],
      ['0x50', null], ['0', null], ['65536', null], ['-1', null], [' 80', null], ['80.0', null]])
      assert.equal(portOf(text), port, `'${text}'`);
    const page = path.join(scratch, 'web');
    for (const bad of ['', '1e3']) {
      const run = spawnSync(process.execPath, [path.join(kSource, 'serve.mjs'), page, bad], { encoding: 'utf8' });
      assert.equal(run.status, 2, run.stderr);
      assert.match(run.stderr, /not a port/);
    }
  });
});

test('the build copies a linked sound or picture into the page as the file it leads to', () => {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'stash-linked-pack-'));
  const from = path.join(scratch, 'pack');
  fs.mkdirSync(path.join(from, 'Sound'), { recursive: true });
  fs.writeFileSync(path.join(scratch, 'elsewhere.mp3'), 'the tone itself\n');
  fs.writeFileSync(path.join(scratch, 'elsewhere.png'), 'not even a picture\n');
  fs.writeFileSync(path.join(from, 'Sound', 'plain.mp3'), 'a plain tone\n');
  fs.symlinkSync(path.join(scratch, 'elsewhere.mp3'), path.join(from, 'Sound', 'linked.mp3'));
  fs.symlinkSync(path.join(scratch, 'elsewhere.png'), path.join(from, 'linked.png'));
  const order = path.join(scratch, 'order.txt');
  fs.writeFileSync(order, '');
  const [packed, fetched] = [path.join(scratch, 'packed'), path.join(scratch, 'web', 'assets')];
  const run = spawnSync(process.execPath, [path.join(kSource, 'split-pack.mjs'), from, order, packed, fetched,
    path.join(scratch, 'later.js')], { encoding: 'utf8' });
  assert.equal(run.status, 0, run.stderr);
  for (const [copy, text] of [[path.join(fetched, 'Sound', 'plain.mp3'), 'a plain tone\n'],
    [path.join(fetched, 'Sound', 'linked.mp3'), 'the tone itself\n'], [path.join(packed, 'linked.png'), 'not even a picture\n']]) {
    assert.ok(fs.lstatSync(copy).isFile(), `${copy} is not a file of its own`);
    assert.equal(fs.readFileSync(copy, 'utf8'), text);
  }
  fs.rmSync(scratch, { recursive: true, force: true });
});
