// The pictures that do not come with the page (split-pack.mjs lists them in
// Module.laterPictures, in order): fetched a few at a time once the first
// frame is on the canvas, each written over its header in the program's
// file system as it arrives. Of the pictures shown in some languages only
// (Module.pictureLanguages), only the player's language's are fetched so;
// another language's come when the game names them. A picture the game
// names while it is still on its way is fetched next, and the game waits for
// it (src/web/LaterPictures.cpp). The first screens' pictures shown in some
// languages only (Module.firstPictures) come for the player's language
// before the program starts, and are then kept from being overwritten by
// their headers in the page's pack. Part of stash.js (--pre-js).
Module['stashPictures'] = (function () {
  'use strict';
  const kAtOnce = 6;
  // After a network failure a picture is asked for again, ever more slowly.
  const kRetryMs = [500, 1000, 2000, 5000];
  // The page says it is loading only when a wait is long enough to notice.
  const kWaitShownMs = 400;

  // The codes of the game's languages (src/web/main.cpp, stash_web_language).
  const kLanguageCodes = ['en', 'ko', 'ja'];

  const kArguments = Module['arguments'] || [];

  const later = Module['laterPictures'] || [];
  const first = Module['firstPictures'] || [];
  const languagesOf = Module['pictureLanguages'] || {};
  const shownIn = (file, language) => !Object.hasOwn(languagesOf, file) || languagesOf[file].includes(language);
  const pending = new Set([...later, ...first]);
  // What the player's language shows, fetched without being asked for.
  const queue = [];
  const queued = new Set();
  const asked = new Set();
  const fetching = new Set();
  let running = 0;
  let started = false;
  let waitTimer = null;
  let waitShown = false;
  let allArrived;
  const whenAllArrived = new Promise((resolve) => { allArrived = resolve; });

  // Once the game runs, it knows the player's language; every language for
  // the test, whose scripts may switch.
  function begin(everyLanguage) {
    if (started) return;
    started = true;
    const language = everyLanguage ? null : kLanguageCodes[Module['_stash_web_language']()] || 'en';
    for (const file of [...later, ...first]) {
      if (!pending.has(file) || (language && !shownIn(file, language))) continue;
      queue.push(file);
      queued.add(file);
    }
    if (queued.size === 0) allArrived();
  }

  // The same address as the program's own (src/web/AssetAddress.cpp).
  function address(file) {
    return 'assets/' + file.replace(/[^A-Za-z0-9\-._~/]/g, (c) => [...new TextEncoder().encode(c)]
      .map((byte) => '%' + byte.toString(16).toUpperCase().padStart(2, '0')).join(''));
  }

  function page() {
    return typeof window === 'object' && window['stashPage'] ? window['stashPage'] : {};
  }

  function wanted() {
    for (const file of asked) if (pending.has(file)) return true;
    return false;
  }

  function settle(file) {
    pending.delete(file);
    asked.delete(file);
    if (!wanted()) {
      clearTimeout(waitTimer);
      waitTimer = null;
      if (waitShown && page().waiting) page().waiting(false);
      waitShown = false;
    }
    if (queued.delete(file) && queued.size === 0) allArrived();
  }

  async function fetchOne(file, attempt) {
    let bytes = null;
    try {
      const response = await fetch(address(file));
      if (response.ok) bytes = new Uint8Array(await response.arrayBuffer());
      // The server has no such file: the game shows the picture as missing
      // rather than waiting for ever.
      else console.warn(`stash: ${file} could not be fetched (${response.status}); it shows as missing`);
    } catch (error) {
      // No network for now: the same picture again in a moment.
      setTimeout(() => fetchOne(file, attempt + 1), kRetryMs[Math.min(attempt, kRetryMs.length - 1)]);
      return;
    }
    if (bytes) FS.writeFile('/assets/' + file, bytes);
    settle(file);
    running -= 1;
    next();
  }

  function next() {
    while (running < kAtOnce) {
      const file = [...asked].find((name) => pending.has(name) && !fetching.has(name)) ?? queue[0];
      if (file === undefined) return;
      if (queue.includes(file)) queue.splice(queue.indexOf(file), 1);
      fetching.add(file);
      running += 1;
      fetchOne(file, 0);
    }
  }

  // The language the program will start in, as it reads it: ?lang, or else
  // the browser's first preferred language (src/backends/sdl/SdlDevice.cpp).
  // A wrong guess costs only a wait: the game then asks for its pictures.
  function startingLanguage() {
    const at = kArguments.indexOf('--lang');
    const code = at >= 0 ? kArguments[at + 1] || '' : (navigator.languages || [])[0] || navigator.language || '';
    const language = code.split(/[-_]/)[0];
    return kLanguageCodes.includes(language) ? language : 'en';
  }

  // Every language for the test, whose scripts may switch.
  function fetchFirstPictures() {
    const everyLanguage = kArguments.includes('--test');
    const language = startingLanguage();
    const files = first.filter((file) => everyLanguage || shownIn(file, language));
    const arrived = new Map();
    addRunDependency('stash-first-pictures');
    const fetchFirst = async (file) => {
      for (let attempt = 0; ; attempt += 1) {
        try {
          const response = await fetch(address(file));
          if (!response.ok) {
            console.warn(`stash: ${file} could not be fetched (${response.status}); it shows as missing`);
            return;
          }
          arrived.set(file, new Uint8Array(await response.arrayBuffer()));
          return;
        } catch (error) {
          await new Promise((resolve) => setTimeout(resolve, kRetryMs[Math.min(attempt, kRetryMs.length - 1)]));
        }
      }
    };
    Promise.all(files.map(fetchFirst)).then(() => removeRunDependency('stash-first-pictures'));
    // Written once the pack is in the file system, over their headers.
    const initialized = Module['onRuntimeInitialized'];
    Module['onRuntimeInitialized'] = () => {
      for (const file of files) {
        if (arrived.has(file)) FS.writeFile('/assets/' + file, arrived.get(file));
        pending.delete(file);
      }
      if (initialized) initialized();
    };
  }
  Module['preRun'] = [].concat(Module['preRun'] || [], fetchFirstPictures);

  return {
    // Fetches the pictures of the player's language, or of every language,
    // from now on; calling again changes nothing.
    start(everyLanguage) {
      begin(everyLanguage);
      next();
    },
    // True while the picture is on its way, and then it is fetched next.
    want(file) {
      if (!pending.has(file)) return false;
      if (!asked.has(file)) {
        asked.add(file);
        if (waitTimer === null && !waitShown) {
          waitTimer = setTimeout(() => {
            waitTimer = null;
            waitShown = wanted();
            if (waitShown && page().waiting) page().waiting(true);
          }, kWaitShownMs);
        }
      }
      begin(false);
      next();
      return true;
    },
    // True while the picture has not arrived.
    onItsWay(file) {
      return pending.has(file);
    },
    // Resolves once every picture of the language started with is in.
    whenAllArrived,
  };
})();
