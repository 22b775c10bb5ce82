// The same scripts through stash-play, the headless runner, for the traces
// the browser must match.

import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';

export function stashPlayBinary() {
  const binary = path.resolve(process.env.STASH_PLAY || 'build/tools/play/stash-play');
  if (!fs.existsSync(binary)) throw new Error(`no stash-play at ${binary} (set STASH_PLAY)`);
  return binary;
}

// The trace lines of one script; with a store file, the progress lasts
// from one script to the next as it does across a reload of the page.
export function stashPlayTrace(script, storeFile) {
  const args = storeFile ? ['--store', storeFile, script] : [script];
  const run = spawnSync(stashPlayBinary(), args, { encoding: 'utf8', timeout: 60000 });
  if (run.status !== 0) throw new Error(`stash-play ${args.join(' ')} failed (${run.status}): ${run.stderr}`);
  return run.stdout.split('\n').filter((line) => line !== '');
}
