'use strict';
const fs = require('node:fs');

// How long entries wait in memory to be written together.
const BATCH_MS = 50;

// Appends one JSON line per envelope received. The entries are kept and written together every
// BATCH_MS, with one write in flight at a time, so that recording costs the link next to nothing
// while it answers. flush() settles once every entry taken so far is in the file: a reader asks
// for it (the control command "flushRecord") before it reads the file. The entry objects are
// serialised when they are written, so whoever records one must not change it afterwards.
function createRecorder(file, log) {
  if (!file) return { write() {}, flush: async () => {}, close: async () => {} };
  let fd = null;
  let pending = [];
  let scheduled = false;
  let writing = Promise.resolve();

  function open() {
    if (fd === null) fd = fs.openSync(file, 'a');
    return fd;
  }

  function writeAll(target, text) {
    return new Promise((resolve) => {
      const bytes = Buffer.from(text, 'utf8');
      const next = (offset) => {
        if (offset >= bytes.length) return resolve();
        fs.write(target, bytes, offset, bytes.length - offset, null, (e, written) => {
          if (e) {
            log.error(`recording to ${file} failed: ${e.message}`);
            return resolve();
          }
          return next(offset + written);
        });
      };
      next(0);
    });
  }

  // Hands the entries taken so far to the write queue.
  function drain() {
    scheduled = false;
    if (pending.length === 0) return writing;
    const entries = pending;
    pending = [];
    writing = writing.then(() => {
      let target;
      try {
        target = open();
      } catch (e) {
        log.error(`recording to ${file} failed: ${e.message}`);
        return undefined;
      }
      return writeAll(target, entries.map((entry) => `${JSON.stringify(entry)}\n`).join(''));
    });
    return writing;
  }

  return {
    write(entry) {
      pending.push({ time: Date.now(), ...entry });
      if (!scheduled) {
        scheduled = true;
        setTimeout(drain, BATCH_MS).unref();
      }
    },
    flush: () => drain(),
    async close() {
      await drain();
      if (fd !== null) {
        fs.closeSync(fd);
        fd = null;
      }
    },
  };
}

module.exports = { createRecorder };
