// The page's words (src/web/page-words.mjs): every line the page says is
// there in each language the game speaks, and the built page and its
// manifests carry them.
//
//   node --test tests/web/page-words.test.mjs WORDS.json
// (WORDS.json: build/web-page/words.json, which the desktop build writes.)

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { buildManifest, buildPage, keysNamed, missingWords } from '../../src/web/page-words.mjs';

const kSource = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../src/web');
const kWordsFile = process.argv[2] || process.env.STASH_PAGE_WORDS || 'build/web-page/words.json';
const words = JSON.parse(fs.readFileSync(kWordsFile, 'utf8'));
const html = fs.readFileSync(path.join(kSource, 'index.html'), 'utf8');

test('every line the page says is written in English, Korean and Japanese', () => {
  assert.deepEqual(Object.keys(words).sort(), ['en', 'ja', 'ko']);
  const keys = keysNamed(html);
  // The status line's and the notices' words at least.
  for (const key of ['page.loading', 'page.second-tab', 'page.no-wasm', 'page.update-later', 'page.update-now'])
    assert.ok(keys.includes(key), `the page never says ${key}`);
  assert.deepEqual(missingWords(words, keys), {});
  // The game asks for the storage's notices by key (src/web/WebGame.cpp).
  const game = fs.readFileSync(path.join(kSource, 'WebGame.cpp'), 'utf8');
  const asked = [...game.matchAll(/"(page\.[a-z-]+)"/g)].map((match) => match[1]);
  assert.deepEqual(asked.sort(), ['page.nothing-kept', 'page.storage-full']);
  assert.deepEqual(missingWords(words, asked), {});
});

test('the built page holds every language\'s words and says its no-script line in each', () => {
  const built = buildPage(words, html);
  assert.ok(built.includes(JSON.stringify(words)));
  for (const [language, table] of Object.entries(words))
    assert.ok(built.includes(`<p lang="${language}">${table['page.noscript']}</p>`), language);
});

test('a word missing in one language stops the build and names it', () => {
  const lacking = structuredClone(words);
  delete lacking.ja['page.second-tab'];
  lacking.ko['page.loading'] = '';
  assert.deepEqual(missingWords(lacking, keysNamed(html)), { ko: ['page.loading'], ja: ['page.second-tab'] });
  assert.throws(() => buildPage(lacking, html), /words missing: .*page\.second-tab/);
  assert.throws(() => buildPage(words, '<html></html>'), /no place for its words/);
});

test('each language\'s manifest names the game, says what it is and shows it in that language', () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(kSource, 'manifest.webmanifest'), 'utf8'));
  for (const language of ['en', 'ko', 'ja']) {
    const built = buildManifest(words, language, manifest);
    assert.equal(built.lang, language);
    assert.equal(built.name, words[language]['page.name']);
    assert.equal(built.description, words[language]['page.description']);
    assert.deepEqual(built.icons, manifest.icons);
    assert.deepEqual(built.categories, ['games', 'puzzle']);
    assert.deepEqual(built.screenshots.map((shot) => shot.src),
      manifest.screenshots.map((shot) => shot.src.replace('screenshots/', `screenshots/${language}/`)));
  }
  assert.equal(buildManifest(words, 'ko', manifest).name, '스태시');
});
