'use strict';
const path = require('node:path');
const { Worker } = require('node:worker_threads');

// How long entries wait in memory to be handed over together.
const BATCH_MS = 50;

// Appends one JSON line per envelope received. The link's thread only notes what arrived: the
// time, who sent it, and the envelope's text as it came (the link has parsed that text to answer
// it; serialising the parsed object again on the link's thread was what recording cost it). Every
// BATCH_MS the notes go to a worker thread (recordWriter.js) as one message; it builds each line
// exactly as JSON.stringify({time, socket, eio, event, arg}) of the parsed envelope and appends
// them. flush() settles once every entry taken so far is in the file: a reader asks for it (the
// control command "flushRecord") before it reads the file.
//
// write(entry) takes {socket, eio, event, arg} and, for an envelope that arrived as JSON text and
// parsed to an object, text: that text, which is then recorded parsed in place of arg. The line is
// JSON.stringify of the parsed value, so it is the same as that of arg.
function createRecorder(file, log) {
  if (!file) return { write() {}, flush: async () => {}, close: async () => {} };
  const worker = new Worker(path.join(__dirname, 'recordWriter.js'), { workerData: { file } });
  let pending = [];
  let scheduled = false;
  let lastTicket = 0;
  let failed = false;
  let closing = false;
  const waiting = new Map();

  worker.on('message', (message) => {
    if (message.error) log.error(`recording to ${file} failed: ${message.error}`);
    if (message.flushed === undefined) return;
    for (const [ticket, resolve] of waiting) {
      if (ticket > message.flushed) break;
      waiting.delete(ticket);
      resolve();
    }
    if (waiting.size === 0) worker.unref();
  });
  // A worker that cannot run costs the record, never the server.
  const giveUp = (why) => {
    if (!failed && !closing) log.error(`recording to ${file} stopped: ${why}`);
    failed = true;
    for (const resolve of waiting.values()) resolve();
    waiting.clear();
  };
  worker.on('error', (e) => giveUp(e.message));
  worker.on('exit', (code) => giveUp(`the writer ended (${code})`));
  // The worker must not keep a server that is otherwise done from exiting (after its listeners,
  // which would hold it again).
  worker.unref();

  function drain() {
    scheduled = false;
    if (failed) {
      pending = [];
      return Promise.resolve();
    }
    const ticket = ++lastTicket;
    const done = new Promise((resolve) => waiting.set(ticket, resolve));
    // Whoever waits for the entries to be written keeps the process until they are.
    worker.ref();
    worker.postMessage({ entries: pending, ticket });
    pending = [];
    return done;
  }

  return {
    write({ socket, eio, event, arg, text }) {
      if (failed) return;
      // A flat list of primitives is the cheapest thing to hand to another thread. What did not
      // come as JSON text (a room's name, an envelope sent as an object, text that is no JSON) is
      // rare and small, and is serialised here, so that the worker sees only JSON text.
      pending.push(Date.now(), socket, eio, event, text ?? JSON.stringify(arg));
      if (!scheduled) {
        scheduled = true;
        setTimeout(drain, BATCH_MS).unref();
      }
    },
    flush: () => drain(),
    async close() {
      await drain();
      closing = true;
      // The worker's end is not always counted as work that keeps the process: a timer holds it.
      const hold = setInterval(() => {}, 1000);
      try {
        await worker.terminate();
      } finally {
        clearInterval(hold);
      }
    },
  };
}

module.exports = { createRecorder };
