// The files of a folder for the page's build steps.

import fs from 'node:fs';
import path from 'node:path';

// Every regular file below root, as paths relative to it with '/' between
// folders, in a stable order. Links are not followed.
export function filesBelow(root, relative = '') {
  const found = [];
  for (const entry of fs.readdirSync(path.join(root, relative), { withFileTypes: true })) {
    const name = relative ? `${relative}/${entry.name}` : entry.name;
    if (entry.isDirectory()) found.push(...filesBelow(root, name));
    else if (entry.isFile()) found.push(name);
  }
  return found.sort();
}
