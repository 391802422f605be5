'use strict';
const fs = require('node:fs');

// Appends one JSON line per envelope received. Written synchronously, before the answer goes out,
// so a test that has its answer can read the line at once.
function createRecorder(file, log) {
  if (!file) return { write() {} };
  return {
    write(entry) {
      try {
        fs.appendFileSync(file, `${JSON.stringify({ time: Date.now(), ...entry })}\n`);
      } catch (e) {
        log.error(`recording to ${file} failed: ${e.message}`);
      }
    },
  };
}

module.exports = { createRecorder };
