'use strict';
// One line per entry on stderr, in the client's own log format: "<UTC time> <LEVEL> <text>", with
// line breaks escaped so that a hostile text cannot forge further entries.

function escape(text) {
  return String(text).replace(/\\/g, '\\\\').replace(/\r/g, '\\r').replace(/\n/g, '\\n');
}

function createLog(write = (line) => process.stderr.write(line)) {
  const entry = (level) => (text) => write(`${new Date().toISOString()} ${level} ${escape(text)}\n`);
  return { info: entry('INFO'), warn: entry('WARN'), error: entry('ERROR') };
}

const silentLog = { info() {}, warn() {}, error() {} };

module.exports = { createLog, silentLog };
