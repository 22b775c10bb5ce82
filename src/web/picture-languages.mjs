// Which players see a picture of the pack. A picture with text comes as a
// default file and, beside it, a Korean ("kor...") and a Japanese
// ("jap...") one: a Korean or Japanese player sees their own file and never
// the default, which only the languages without a file of their own see.
// Every other picture is seen in every language.
//
// pictureLanguages(NAMES) gives, of the file names of a pack, those seen in
// some languages only, each with those languages' codes ('en', 'ko', 'ja').

import path from 'node:path';

const kLanguages = ['en', 'ko', 'ja'];
const kPrefixes = { kor: 'ko', jap: 'ja' };
// The variants whose default file is not named by the prefix.
const kOddVariants = {
  'Intro/korendingchar.png': { fallback: 'Intro/engendingchar.png', language: 'ko' },
  'Intro/japendingchar.png': { fallback: 'Intro/engendingchar.png', language: 'ja' },
  'Stage/nextkorpopup.png': { fallback: 'Stage/nextengpopup.png', language: 'ko' },
  'Stage/nextjappopup.png': { fallback: 'Stage/nextengpopup.png', language: 'ja' },
};

function variantOf(name, present) {
  const folder = path.posix.dirname(name);
  const file = path.posix.basename(name);
  if (Object.hasOwn(kOddVariants, name)) return kOddVariants[name];
  const prefix = Object.keys(kPrefixes).find((start) => file.startsWith(start));
  if (!prefix) return null;
  const fallback = path.posix.join(folder, file.slice(prefix.length));
  return { fallback, language: kPrefixes[prefix] };
}

export function pictureLanguages(names) {
  const present = new Set(names.filter((name) => name.toLowerCase().endsWith('.png')));
  const seenIn = new Map();
  const ownFiles = new Map();
  for (const name of present) {
    const variant = variantOf(name, present);
    // A name that merely starts so, with no default beside it, is no variant.
    if (!variant || !present.has(variant.fallback)) continue;
    seenIn.set(name, [variant.language]);
    ownFiles.set(variant.fallback, [...(ownFiles.get(variant.fallback) ?? []), variant.language]);
  }
  for (const [fallback, own] of ownFiles) seenIn.set(fallback, kLanguages.filter((code) => !own.includes(code)));
  return seenIn;
}
