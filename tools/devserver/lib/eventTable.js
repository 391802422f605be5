'use strict';
const fs = require('node:fs');

// The sample of every server event the client knows, from fixtures/events.json: an array of
// "$type"-tagged events, one per type. The control command "pushEvents" sends them.
class EventTable {
  constructor(file) {
    this._file = file;
    this.reload();
  }

  // A missing file is an empty table (a fixtures folder of a test may have none); a file that is
  // not such an array throws, and the table stays as it was.
  reload() {
    if (!fs.existsSync(this._file)) {
      this._samples = new Map();
      return;
    }
    let table;
    try {
      table = JSON.parse(fs.readFileSync(this._file, 'utf8'));
    } catch (e) {
      throw new Error(`event table ${this._file}: ${e.message}`);
    }
    if (!Array.isArray(table)) throw new Error(`event table ${this._file}: not an array`);
    const samples = new Map();
    for (const [i, event] of table.entries()) {
      const type = event?.$type;
      if (typeof type !== 'string' || type === '') throw new Error(`event table ${this._file}: entry ${i} has no "$type"`);
      if (samples.has(type)) throw new Error(`event table ${this._file}: "${type}" is listed twice`);
      samples.set(type, event);
    }
    this._samples = samples;
  }

  types() {
    return [...this._samples.keys()];
  }

  // The samples of the given types in that order, or of every type in table order. Throws a
  // RangeError naming the types the table lacks.
  batch(types) {
    const chosen = types ?? this.types();
    const unknown = chosen.filter((type) => !this._samples.has(type));
    if (unknown.length > 0) throw new RangeError(`no sample event for ${unknown.map((t) => JSON.stringify(t)).join(', ')}`);
    return chosen.map((type) => structuredClone(this._samples.get(type)));
  }
}

module.exports = { EventTable };
