// How the page's build splits an asset folder (src/web/split-pack.mjs): what
// comes with the page whole, what only by its header and then beside the
// page, in which order the later pictures are fetched, and where sounds and
// files that are no pictures go.
//
//   node --test tests/web/split-pack.test.mjs

import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

const kSplit = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../src/web/split-pack.mjs');

// A real 2 x 3 PNG: its signature, header, pixels and end.
function png(width, height) {
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, 'latin1'), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const sum = Buffer.alloc(4);
    sum.writeUInt32BE(zlib.crc32(body));
    return Buffer.concat([length, body, sum]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);
  const rows = Buffer.alloc(height * (1 + 4 * width));
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]);
}

function split(files, order) {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'stash-split-'));
  const from = path.join(work, 'assets');
  for (const [name, bytes] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(from, name)), { recursive: true });
    fs.writeFileSync(path.join(from, name), bytes);
  }
  fs.writeFileSync(path.join(work, 'order.txt'), order);
  const [pack, web, list] = ['pack', 'web', 'list.js'].map((name) => path.join(work, name));
  const run = spawnSync(process.execPath, [kSplit, from, path.join(work, 'order.txt'), pack, web, list],
    { encoding: 'utf8' });
  const read = (folder, name) => (fs.existsSync(path.join(folder, name)) ? fs.readFileSync(path.join(folder, name)) : null);
  const listed = (name) => JSON.parse(new RegExp(`\\['${name}'\\] = (.*);`).exec(fs.readFileSync(list, 'utf8'))[1]);
  const later = run.status === 0 ? listed('laterPictures') : null;
  const first = run.status === 0 ? listed('firstPictures') : null;
  const languages = run.status === 0 ? listed('pictureLanguages') : null;
  return { run, later, first, languages, packed: (name) => read(pack, name), beside: (name) => read(web, name) };
}

test('the first screens\' pictures come whole but for those with text, the others as their header first and whole beside the page', () => {
  const picture = png(2, 3);
  const { run, later, first, packed, beside } = split({
    'Intro/background.png': picture,
    'Intro/Logo.png': picture,
    'Intro/korLogo.png': picture,
    'Stage/room.png': picture,
    'Stage/door.png': picture,
    'Stageimage/1.png': picture,
    'Button/odd name.png': picture,
    'Broken/notapicture.png': Buffer.from('not a picture at all, longer than a header'),
    'Sound/click.mp3': Buffer.from('ID3 a sound'),
    'readme.txt': Buffer.from('notes'),
  }, '# the first screens\nfirst Intro/*Logo.png\nfirst Intro/background.png\nsoon Stageimage/*.png\nsoon Button/*.png\n');
  assert.equal(run.status, 0, run.stderr);

  assert.deepEqual(packed('Intro/background.png'), picture);
  assert.equal(beside('Intro/background.png'), null);
  // A first screen's picture with text is fetched for the player's language before the game starts.
  assert.deepEqual(first, ['Intro/Logo.png', 'Intro/korLogo.png']);
  // The header holds the size, all the game reads before it draws.
  for (const name of [...first, ...later]) {
    assert.deepEqual(packed(name), picture.subarray(0, 33), name);
    assert.deepEqual(beside(name), picture, name);
  }
  assert.deepEqual(later, ['Stageimage/1.png', 'Button/odd name.png', 'Stage/door.png', 'Stage/room.png']);
  // What the game refuses as a picture, and what is no picture, stays with the page as it is.
  assert.deepEqual(packed('Broken/notapicture.png').toString(), 'not a picture at all, longer than a header');
  assert.deepEqual(packed('readme.txt').toString(), 'notes');
  // Sounds are fetched as they are needed.
  assert.equal(packed('Sound/click.mp3'), null);
  assert.deepEqual(beside('Sound/click.mp3').toString(), 'ID3 a sound');
});

test('the later pictures with text are listed with the languages that show them, the others with none', () => {
  const picture = png(1, 1);
  const names = ['Stage/card.png', 'Stage/korcard.png', 'Stage/japcard.png', 'popup/notice.png', 'popup/kornotice.png',
    'Intro/engendingchar.png', 'Intro/korendingchar.png', 'Intro/japendingchar.png', 'Stage/nextengpopup.png',
    'Stage/nextkorpopup.png', 'Stage/nextjappopup.png', 'Stage/korea.png', 'Stage/room.png'];
  const { run, languages } = split(Object.fromEntries(names.map((name) => [name, picture])), 'first Intro/x.png\n');
  assert.equal(run.status, 0, run.stderr);
  assert.deepEqual(languages, {
    'Stage/card.png': ['en'], 'Stage/korcard.png': ['ko'], 'Stage/japcard.png': ['ja'],
    // Japanese has no file of its own and shows the default.
    'popup/notice.png': ['en', 'ja'], 'popup/kornotice.png': ['ko'],
    'Intro/engendingchar.png': ['en'], 'Intro/korendingchar.png': ['ko'], 'Intro/japendingchar.png': ['ja'],
    'Stage/nextengpopup.png': ['en'], 'Stage/nextkorpopup.png': ['ko'], 'Stage/nextjappopup.png': ['ja'],
    // Stage/korea.png has no "ea.png" beside it: a picture of every language whose name starts so.
  });
});

test('a line of the order that is neither first nor soon stops the build and says where', () => {
  for (const line of ['later Intro/*.png', 'first', 'first Intro/a.png Intro/b.png', 'toString Intro/a.png']) {
    const { run } = split({ 'Intro/a.png': png(1, 1) }, `first Intro/x.png\n${line}\n`);
    assert.equal(run.status, 1, line);
    assert.match(run.stderr, /order\.txt:2: expected "first PATTERN" or "soon PATTERN"/, line);
  }
});
