// The game kept for playing offline (sw.js: stamp-build.mjs puts kBuild,
// the build's name, kFiles, each file's sum, kLanguages, the languages
// of the pictures not shown in every language, and kDamaged, the page's
// words for a damaged copy in each language, above this).
//
// The page registers the worker for the player's language (sw.js?lang=ko),
// which keeps only the pictures that language shows; without a language it
// keeps every one. Another language's picture is fetched from the server.
//
// A build is kept whole in a cache of its own name, filled when its worker
// is installed: a file whose bytes do not match its sum belongs to another
// build, and the whole build is tried again at a later launch rather than
// kept mixed. The page and everything it asks for are then served from that
// cache, or from this build's copy of another language the player opened
// (each is kept, and a new build keeps them all again). A new build's worker
// waits until no page of the old one is open, so a game never runs on two
// builds (or until the player starts it from the page's notice, and the
// page reloads on it); once it takes over, the old build's caches go.
//
// The page asks at each launch that the copy be whole (a copy deleted by
// the player or the browser is made again), and after a start that failed
// that every kept file have its sum: a damaged one is dropped and fetched
// again, and the page is told whether that could be done.
'use strict';

const kCachePrefix = 'stash-';
const kLanguage = new URL(self.location.href).searchParams.get('lang');
// One copy a build and language: a worker of another language takes over
// as a new build would, keeping the copies of the languages opened before.
const kCache = kCachePrefix + kBuild + (kLanguage ? '-' + kLanguage : '');
const kPage = 'index.html';
// Offline with no copy of the page left, a page of one line in the
// worker's language (kDamaged: stamp-build.mjs puts the page's words above).
const kNoCopyLanguage = kDamaged[kLanguage] ? kLanguage : 'en';
const kNoCopyPage = `<!doctype html><html lang="${kNoCopyLanguage}"><meta charset="utf-8">` +
  '<meta name="viewport" content="width=device-width"><title>Stash</title>' +
  '<body style="background:#000;color:#fff;font:16px sans-serif;text-align:center;padding-top:40vh">' +
  `<p id="status">${kDamaged[kNoCopyLanguage]}</p>`;
// Files fetched at once while a build is kept.
const kAtOnce = 8;

// The address of a file relative to the worker, as the page's program
// writes it (src/web/AssetAddress.cpp).
function address(file) {
  return file.replace(/[^A-Za-z0-9\-._~/]/g, (c) => [...new TextEncoder().encode(c)]
    .map((byte) => '%' + byte.toString(16).toUpperCase().padStart(2, '0')).join(''));
}

function hex(buffer) {
  return [...new Uint8Array(buffer)].map((byte) => byte.toString(16).padStart(2, '0')).join('');
}

async function keep(cache, file) {
  // Past the browser's own cache unless the server says the file is unchanged.
  const response = await fetch(address(file), { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  const sum = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer())).slice(0, 16);
  if (sum !== kFiles[file]) throw new Error(`${file} is not of build ${kBuild}`);
  await cache.put(address(file), response);
}

// The files of the copy for a language (null: every language).
function filesOf(language) {
  const shown = (file) => !language || !Object.hasOwn(kLanguages, file) || kLanguages[file].includes(language);
  return Object.keys(kFiles).filter(shown);
}

const cacheOf = (language) => kCachePrefix + kBuild + (language ? '-' + language : '');
const ofThisBuild = (name) => name === cacheOf(null) || name.startsWith(cacheOf(null) + '-');

// Fetches into the cache the files that are not in it.
async function fill(cache, files) {
  const missing = [];
  for (const file of files) if (!(await cache.match(address(file)))) missing.push(file);
  const workers = Array.from({ length: kAtOnce }, async () => {
    while (missing.length > 0) await keep(cache, missing.shift());
  });
  await Promise.all(workers);
}

// The copy of a language made whole; on a failure it goes rather than stay
// half kept.
async function keepCopy(language) {
  const name = cacheOf(language);
  try {
    await fill(await caches.open(name), filesOf(language));
  } catch (error) {
    await caches.delete(name);
    throw error;
  }
}

// The languages of the copies kept before, of this build or an earlier one
// (null for the copy of every language).
async function languagesKept() {
  const languages = new Set();
  for (const name of await caches.keys()) {
    const match = new RegExp(`^${kCachePrefix}[0-9a-f]+(?:-(.+))?$`).exec(name);
    if (match) languages.add(match[1] || null);
  }
  return languages;
}

async function keepBuild() {
  const before = await languagesKept();
  await keepCopy(kLanguage);
  // The languages opened before stay playable offline too (a copy of every
  // language holds them already).
  if (!kLanguage) return;
  before.delete(kLanguage);
  for (const language of before) await keepCopy(language).catch(() => {});
}

// This worker's copy checked (every file's sum, too, when sums): a file
// missing or damaged is fetched again. 'whole' when nothing was amiss,
// 'repaired', or 'damaged' when the files could not be had (offline).
async function repair(sums) {
  const cache = await caches.open(kCache);
  const amiss = [];
  for (const file of filesOf(kLanguage)) {
    const kept = await cache.match(address(file));
    const sum = kept && sums ? hex(await crypto.subtle.digest('SHA-256', await kept.arrayBuffer())).slice(0, 16) : null;
    if (!kept || (sum !== null && sum !== kFiles[file])) amiss.push(file);
  }
  if (amiss.length === 0) return 'whole';
  for (const file of amiss) await cache.delete(address(file));
  try {
    await fill(cache, amiss);
    return 'repaired';
  } catch {
    return 'damaged';
  }
}

async function dropOtherBuilds() {
  for (const name of await caches.keys())
    if (name.startsWith(kCachePrefix) && !ofThisBuild(name)) await caches.delete(name);
}

// The file of this build a request asks for, or null for anything else.
function fileOf(request) {
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (request.method !== 'GET' || url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  let file;
  try {
    file = decodeURIComponent(url.pathname.slice(scope.pathname.length));
  } catch {
    return null;
  }
  // The page, whatever its query (?test, ?lang=ko).
  if (file === '' || (request.mode === 'navigate' && file === kPage)) file = kPage;
  return Object.hasOwn(kFiles, file) ? file : null;
}

// From this worker's copy, else from another language's copy of the build,
// else from the server. Only looked up: a copy that is not there is not
// made again empty.
async function serve(request, file) {
  const names = (await caches.keys()).filter((name) => ofThisBuild(name) && name !== kCache);
  for (const name of [kCache, ...names]) {
    const kept = await caches.match(address(file), { cacheName: name });
    if (kept) return kept;
  }
  if (file !== kPage) return fetch(request);
  // Offline, with no copy of the page left, the player still learns why.
  return fetch(request).catch(() => new Response(kNoCopyPage, { headers: { 'Content-Type': 'text/html; charset=utf-8' } }));
}

self.addEventListener('install', (event) => event.waitUntil(keepBuild()));
// The page asks a waiting worker which build it keeps, to tell the player
// of it once, and has it take over when the player starts it at once.
self.addEventListener('message', (event) => {
  if (event.data === 'which build' && event.ports[0]) event.ports[0].postMessage(kBuild);
  if (event.data === 'take over') self.skipWaiting();
});
self.addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds()));
self.addEventListener('message', (event) => {
  if (event.data?.stash !== 'repair' || !event.ports[0]) return;
  event.waitUntil(repair(event.data.sums).catch(() => 'damaged').then((state) => event.ports[0].postMessage(state)));
});
self.addEventListener('fetch', (event) => {
  const file = fileOf(event.request);
  if (file !== null) event.respondWith(serve(event.request, file));
});
