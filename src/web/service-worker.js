// The game kept for playing offline (sw.js: stamp-build.mjs puts kBuild,
// the build's name, kFiles, each file's sum, and kLanguages, the languages
// of the pictures not shown in every language, above this).
//
// The page registers the worker for the player's language (sw.js?lang=ko),
// which keeps only the pictures that language shows; without a language it
// keeps every one. Another language's picture is fetched from the server.
//
// A build is kept whole in a cache of its own name, filled when its worker
// is installed: a file whose bytes do not match its sum belongs to another
// build, and the whole build is tried again at a later launch rather than
// kept mixed. The page and everything it asks for are then served from that
// cache. A new build's worker waits until no page of the old one is open,
// so a game never runs on two builds (or until the player starts it from
// the page's notice, and the page reloads on it); once it takes over, the
// old build's cache goes.
'use strict';

const kCachePrefix = 'stash-';
const kLanguage = new URL(self.location.href).searchParams.get('lang');
// One copy a build and language: a worker of another language takes over
// as a new build would.
const kCache = kCachePrefix + kBuild + (kLanguage ? '-' + kLanguage : '');
const kPage = 'index.html';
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

async function keepBuild() {
  const cache = await caches.open(kCache);
  const shown = (file) => !kLanguage || !Object.hasOwn(kLanguages, file) || kLanguages[file].includes(kLanguage);
  const files = Object.keys(kFiles).filter(shown);
  try {
    const workers = Array.from({ length: kAtOnce }, async () => {
      while (files.length > 0) await keep(cache, files.shift());
    });
    await Promise.all(workers);
  } catch (error) {
    await caches.delete(kCache);
    throw error;
  }
}

async function dropOtherBuilds() {
  for (const name of await caches.keys())
    if (name.startsWith(kCachePrefix) && name !== kCache) await caches.delete(name);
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

async function serve(request, file) {
  const cache = await caches.open(kCache);
  return (await cache.match(address(file))) || fetch(request);
}

self.addEventListener('install', (event) => event.waitUntil(keepBuild()));
// The page asks a waiting worker which build it keeps, to tell the player
// of it once, and has it take over when the player starts it at once.
self.addEventListener('message', (event) => {
  if (event.data === 'which build' && event.ports[0]) event.ports[0].postMessage(kBuild);
  if (event.data === 'take over') self.skipWaiting();
});
self.addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds()));
self.addEventListener('fetch', (event) => {
  const file = fileOf(event.request);
  if (file !== null) event.respondWith(serve(event.request, file));
});
