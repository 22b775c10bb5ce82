// The files of a folder for the page's build steps.

import fs from 'node:fs';
import path from 'node:path';

// Every file below root, as paths relative to it with '/' between folders,
// in a stable order. A link to a file counts as that file; links to folders
// are not followed, so no loop can catch the walk.
export function filesBelow(root, relative = '') {
  const found = [];
  for (const entry of fs.readdirSync(path.join(root, relative), { withFileTypes: true })) {
    const name = relative ? `${relative}/${entry.name}` : entry.name;
    if (entry.isDirectory()) found.push(...filesBelow(root, name));
    else if (entry.isFile() || (entry.isSymbolicLink() && fs.statSync(path.join(root, name), { throwIfNoEntry: false })?.isFile()))
      found.push(name);
  }
  return found.sort();
}
