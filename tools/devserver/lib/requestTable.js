'use strict';
const fs = require('node:fs');
const path = require('node:path');

// The model versions the client adds after its own fields to every request but a GET, in order.
const VERSION_FIELDS = ['i', 'c', 'a', 'u', 't', 'm', 'g', 'w'];

function fail(file, where, what) {
  throw new Error(`request table ${file}: ${where}: ${what}`);
}

function readEntry(entry, file, index) {
  let where = `entry ${index}`;
  if (entry === null || typeof entry !== 'object' || Array.isArray(entry)) fail(file, where, 'an entry is an object');
  for (const key of ['class', 'action', 'method']) {
    if (typeof entry[key] !== 'string' || entry[key] === '') fail(file, where, `"${key}" must be a non-empty text`);
  }
  where += ` (${entry.class})`;
  if (entry.method !== 'GET' && entry.method !== 'POST') fail(file, where, '"method" is "GET" or "POST"');
  const { fields, result } = entry;
  if (fields === null || typeof fields !== 'object' || Array.isArray(fields)) fail(file, where, '"fields" must be an object');
  for (const [name, value] of Object.entries(fields)) {
    if (name === 'action') fail(file, where, '"fields" leaves out "action"');
    if (value !== null && typeof value !== 'string') fail(file, where, `field "${name}": a text, or null for any value`);
  }
  if (result === null || typeof result !== 'object' || Array.isArray(result)) fail(file, where, '"result" must be an object');
  return { className: entry.class, action: entry.action, method: entry.method, fields: Object.entries(fields), result };
}

// Every *.json of `dir` (missing: none): one file per domain, each an array of entries
// {class, action, method, fields, result}. Throws naming the file and the entry for anything else.
function readTableFiles(dir) {
  if (!fs.existsSync(dir)) return [];
  const entries = [];
  for (const file of fs.readdirSync(dir).filter((name) => name.endsWith('.json')).sort()) {
    let json;
    try {
      json = JSON.parse(fs.readFileSync(path.join(dir, file), 'utf8'));
    } catch (e) {
      fail(file, 'file', e.message);
    }
    if (!Array.isArray(json)) fail(file, 'file', 'a domain file is an array of entries');
    json.forEach((entry, index) => entries.push({ ...readEntry(entry, file, index), domain: path.basename(file, '.json') }));
  }
  return entries;
}

// What is wrong with the fields of a request against one entry: the method, the names in order
// (the model versions last for a POST, none for a GET) and, with `values`, every value the entry
// fixes (null there takes any value).
function problemsAgainst(entry, method, fields, values) {
  const problems = [];
  if (method !== entry.method) problems.push(`method ${method} instead of ${entry.method}`);
  let names = Object.keys(fields);
  if (names[0] !== 'action') problems.push('the first field is not "action"');
  names = names.filter((name) => name !== 'action');
  if (method === 'POST') {
    const tail = names.slice(-VERSION_FIELDS.length);
    if (tail.join() === VERSION_FIELDS.join()) names = names.slice(0, -VERSION_FIELDS.length);
    else problems.push(`no model versions (${VERSION_FIELDS.join(', ')}) after the fields`);
  }
  const expected = entry.fields.map(([name]) => name);
  if (names.join('\u0000') !== expected.join('\u0000')) {
    problems.push(`fields [${names.join(', ')}] instead of [${expected.join(', ')}]`);
    return problems;
  }
  if (values) {
    for (const [name, value] of entry.fields) {
      if (value !== null && fields[name] !== value) {
        problems.push(`field "${name}" is ${JSON.stringify(fields[name])} instead of ${JSON.stringify(value)}`);
      }
    }
  }
  return problems;
}

// The request table of the fixtures: what each request class sends and a result to answer it
// with. Several classes may share a wire name; a request matches when it matches any of them.
class RequestTable {
  constructor(dir) {
    this._dir = dir;
    this.reload();
  }

  // Throws when a table file is malformed; the table then stays as it was.
  reload() {
    const byAction = new Map();
    for (const entry of readTableFiles(this._dir)) {
      if (!byAction.has(entry.action)) byAction.set(entry.action, []);
      byAction.get(entry.action).push(entry);
    }
    this._byAction = byAction;
  }

  size() {
    let count = 0;
    for (const entries of this._byAction.values()) count += entries.length;
    return count;
  }

  // {entry, problems} for a request whose action is in the table, else null. The entry is the one
  // the request matches, or the first of its action when it matches none (with that one's problems).
  check({ method, fields }, { values = false } = {}) {
    const entries = this._byAction.get(fields.action);
    if (entries === undefined) return null;
    let first = null;
    for (const entry of entries) {
      const problems = problemsAgainst(entry, method, fields, values);
      if (problems.length === 0) return { entry, problems };
      first ??= { entry, problems };
    }
    return first;
  }
}

// What the checks found since the start or the last reset; `enabled` turns the value checks on.
class RequestChecks {
  constructor() {
    this.reset();
  }

  reset() {
    this.enabled = false;
    // Every listed action answered with its entry's result, even one with a handler of its own.
    this.tableAnswers = false;
    this._checked = 0;
    this._mismatches = [];
  }

  record(envelope, socketID, outcome) {
    this._checked += 1;
    if (outcome.problems.length === 0) return;
    this._mismatches.push({
      socket: socketID,
      requestID: envelope.requestID,
      action: envelope.fields.action,
      class: outcome.entry.className,
      problems: outcome.problems,
    });
  }

  state() {
    return { enabled: this.enabled, checked: this._checked, mismatches: this._mismatches.map((m) => ({ ...m })) };
  }
}

module.exports = { RequestTable, RequestChecks, VERSION_FIELDS };
