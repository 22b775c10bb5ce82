// Puts the page's words (words.json, written by the desktop build's
// stash-pagewords from the game's words tables) into the built page:
// DIR/index.html gets them in its script and the no-JavaScript message in
// every language, and DIR/manifest-LANG.webmanifest is the app manifest in
// each language, its name, description and screenshots in that language.
//
//   node src/web/page-words.mjs WORDS.json INDEX.html MANIFEST.webmanifest DIR

import fs from 'node:fs';
import path from 'node:path';

// Where index.html takes the table, and where its no-JavaScript message goes.
const kWordsMark = '/* the page\'s words */ {}';
const kNoScriptMark = '<!-- the no-JavaScript message -->';

const escapeHtml = (text) => text.replace(/[&<>"]/g, (c) => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' })[c]);

// The keys a page names in its script ('page.…', for say() and show()).
export function keysNamed(html) {
  return [...new Set([...html.matchAll(/'(page\.[a-z-]+)'/g)].map((match) => match[1]))].sort();
}

// The keys each language lacks or leaves empty, among `keys`.
export function missingWords(words, keys) {
  const missing = {};
  for (const [language, table] of Object.entries(words)) {
    const lacking = keys.filter((key) => typeof table[key] !== 'string' || table[key] === '');
    if (lacking.length > 0) missing[language] = lacking;
  }
  return missing;
}

export function buildPage(words, html) {
  for (const mark of [kWordsMark, kNoScriptMark])
    if (!html.includes(mark)) throw new Error(`the page has no place for its words (${mark})`);
  const missing = missingWords(words, keysNamed(html).concat('page.noscript', 'page.name', 'page.description'));
  if (Object.keys(missing).length > 0) throw new Error(`words missing: ${JSON.stringify(missing)}`);
  // Without a script the page cannot tell the player's language: it says it in all of them.
  const noScript = Object.entries(words)
    .map(([language, table]) => `<p lang="${language}">${escapeHtml(table['page.noscript'])}</p>`).join('');
  return html.replace(kWordsMark, JSON.stringify(words)).replace(kNoScriptMark, noScript);
}

// The manifest in `language`: its name and description, and its screenshots
// (screenshots/NAME.png) those of that language (screenshots/LANG/NAME.png).
export function buildManifest(words, language, manifest) {
  const table = words[language];
  const screenshots = (manifest.screenshots || [])
    .map((shot) => ({ ...shot, src: shot.src.replace(/^screenshots\//, `screenshots/${language}/`) }));
  return { ...manifest, lang: language, name: table['page.name'], short_name: table['page.name'],
    description: table['page.description'], screenshots };
}

if (process.argv[1] && path.resolve(process.argv[1]) === path.resolve(new URL(import.meta.url).pathname)) {
  const [wordsFile, indexFile, manifestFile, dir] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node page-words.mjs WORDS.json INDEX.html MANIFEST.webmanifest DIR');
    process.exit(2);
  }
  try {
    const words = JSON.parse(fs.readFileSync(wordsFile, 'utf8'));
    fs.writeFileSync(path.join(dir, 'index.html'), buildPage(words, fs.readFileSync(indexFile, 'utf8')));
    const manifest = JSON.parse(fs.readFileSync(manifestFile, 'utf8'));
    for (const language of Object.keys(words))
      fs.writeFileSync(path.join(dir, `manifest-${language}.webmanifest`),
        JSON.stringify(buildManifest(words, language, manifest), null, 2) + '\n');
  } catch (error) {
    console.error(`page-words: ${error.message}`);
    process.exit(1);
  }
}
