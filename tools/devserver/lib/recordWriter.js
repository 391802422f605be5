'use strict';
// The recorder's worker thread (see recorder.js): turns each batch of notes into record lines and
// appends them to the file, one write at a time and in the order the batches came.
const fs = require('node:fs');
const { parentPort, workerData } = require('node:worker_threads');

const FIELDS_PER_ENTRY = 5;
let fd = null;

// `json` is the JSON text of the entry's arg, or undefined for none (the line then has no "arg").
function line(time, socket, eio, event, json) {
  const arg = json === undefined ? undefined : JSON.parse(json);
  return `${JSON.stringify({ time, socket, eio, event, arg })}\n`;
}

function append(entries) {
  let text = '';
  for (let i = 0; i + FIELDS_PER_ENTRY <= entries.length; i += FIELDS_PER_ENTRY) {
    text += line(entries[i], entries[i + 1], entries[i + 2], entries[i + 3], entries[i + 4]);
  }
  if (text === '') return;
  if (fd === null) fd = fs.openSync(workerData.file, 'a');
  const bytes = Buffer.from(text, 'utf8');
  for (let offset = 0; offset < bytes.length;) offset += fs.writeSync(fd, bytes, offset, bytes.length - offset);
}

parentPort.on('message', ({ entries, ticket }) => {
  try {
    append(entries);
    parentPort.postMessage({ flushed: ticket });
  } catch (e) {
    parentPort.postMessage({ flushed: ticket, error: e.message });
  }
});
