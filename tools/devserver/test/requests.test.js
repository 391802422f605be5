'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, it, before, after, beforeEach } = require('node:test');
const { decodeBody } = require('../testkit/harness');
const { startWithClient, standInForSuite } = require('./standin');
const { createDevServer } = require('../lib/devserver');
const { silentLog } = require('../lib/log');
const { VERSION_FIELDS } = require('../lib/requestTable');

const FIXTURES = path.join(__dirname, '..', 'fixtures');
const VERSIONS = Object.fromEntries(VERSION_FIELDS.map((name) => [name, '-1']));

// The fields the client sends for an entry: "action", the entry's fields (any text where the
// entry takes any value) and, for a POST, the model versions.
function fieldsOf(entry, changes = {}) {
  const fields = { action: entry.action };
  for (const [name, value] of Object.entries(entry.fields)) fields[name] = value ?? 'anything';
  Object.assign(fields, changes);
  return entry.method === 'POST' ? { ...fields, ...VERSIONS } : fields;
}

// A copy of the fixture world whose request table is the given domain files.
function fixturesWith(tables) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'devserver-requests-'));
  for (const file of fs.readdirSync(FIXTURES).filter((name) => name.endsWith('.json'))) {
    fs.copyFileSync(path.join(FIXTURES, file), path.join(dir, file));
  }
  fs.mkdirSync(path.join(dir, 'requests'));
  for (const [name, content] of Object.entries(tables)) {
    fs.writeFileSync(path.join(dir, 'requests', name), typeof content === 'string' ? content : JSON.stringify(content));
  }
  return dir;
}

// Probe field names stay clear of the one-letter names of the model versions.
const entry = (fields, extra = {}) => ({ class: 'Probe', action: 'probe', method: 'POST', fields, result: { status: 'ok', n: 1 }, ...extra });

describe('request table', () => {
  let dir;
  before(() => {
    dir = fixturesWith({
      'probe.json': [
        entry({ x: '1', y: null }),
        entry({ z: '3' }, { class: 'ProbeToo', result: { status: 'ok', n: 2 } }),
        entry({ id: '7' }, { class: 'ProbeGet', action: 'probeGet', method: 'GET' }),
      ],
    });
  });
  const standIn = standInForSuite(() => ({ fixturesDir: dir }));
  after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const state = async () => (await standIn.server.control({ cmd: 'state' })).body.requestChecks;
  beforeEach(() => standIn.server.control({ cmd: 'reset' }));

  it('answers with the result of the entry the request matches, also where classes share a name', async () => {
    assert.equal(decodeBody(await standIn.client.request({ action: 'probe', x: '1', y: 'any', ...VERSIONS })).result.n, 1);
    assert.equal(decodeBody(await standIn.client.request({ action: 'probe', z: '3', ...VERSIONS })).result.n, 2);
    assert.deepEqual(await state(), { enabled: false, checked: 2, mismatches: [] });
  });

  it('always holds names, order, method and model versions, and values only when asked', async () => {
    const requests = [
      [{ action: 'probe', y: '2', x: '1', ...VERSIONS }, {}, 'fields [y, x] instead of [x, y]'],
      [{ action: 'probe', x: '1', y: '2' }, {}, 'no model versions (i, c, a, u, t, m, g, w) after the fields'],
      [{ action: 'probeGet', id: '7', ...VERSIONS }, { method: 'GET' }, 'fields [id, i, c, a, u, t, m, g, w] instead of [id]'],
      [{ action: 'probeGet', id: '7' }, {}, 'method POST instead of GET'],
    ];
    for (const [fields, options] of requests) await standIn.client.request(fields, options);
    await standIn.client.request({ action: 'probe', x: '9', y: '2', ...VERSIONS });
    const { mismatches } = await state();
    assert.deepEqual(mismatches.map((m) => m.problems[0]), requests.map(([, , problem]) => problem));
    assert.equal(mismatches[0].class, 'Probe', 'a request that matches no entry is held to the first of its name');

    assert.equal((await standIn.server.control({ cmd: 'checkRequests', enabled: true })).body.checkRequests, true);
    await standIn.client.request({ action: 'probe', x: '9', y: '2', ...VERSIONS });
    await standIn.client.request({ action: 'probeGet', id: '7' }, { method: 'GET' });
    const after = await state();
    assert.equal(after.enabled, true);
    assert.deepEqual(after.mismatches.slice(requests.length).map((m) => m.problems), [['field "x" is "9" instead of "1"']]);
    assert.ok(Number.isInteger(after.mismatches[0].requestID));

    await standIn.server.control({ cmd: 'reset' });
    assert.deepEqual(await state(), { enabled: false, checked: 0, mismatches: [] });
  });

  it('answers a request unknown to the table as before, and refuses a bad switch', async () => {
    assert.deepEqual(decodeBody(await standIn.client.request({ action: 'unknownHere' })).result, { status: 'ok' });
    assert.equal((await state()).checked, 0);
    assert.equal((await standIn.server.control({ cmd: 'checkRequests', enabled: 'yes' })).status, 400);
  });
});

describe('request table files', () => {
  it('refuse to start on a malformed file, naming the file and the entry', () => {
    for (const [content, message] of [
      ['{', /broken\.json: file/],
      [{ class: 'X' }, /broken\.json: file: a domain file is an array/],
      [[entry({ x: 1 })], /broken\.json: entry 0 \(Probe\): field "x"/],
      [[entry({}, { method: 'PUT' })], /"method" is "GET" or "POST"/],
      [[entry({}, { result: 'ok' })], /"result" must be an object/],
    ]) {
      const dir = fixturesWith({ 'broken.json': content });
      try {
        assert.throws(() => createDevServer({ fixturesDir: dir, log: silentLog }), message);
      } finally {
        fs.rmSync(dir, { recursive: true, force: true });
      }
    }
  });

  it('of the fixtures answer every entry with its own result when the client sends what they list', async () => {
    const { server, client, close } = await startWithClient();
    try {
      await server.control({ cmd: 'checkRequests', enabled: true, answers: 'table' });
      const dir = path.join(FIXTURES, 'requests');
      const entries = fs.readdirSync(dir).flatMap((file) => JSON.parse(fs.readFileSync(path.join(dir, file), 'utf8')));
      assert.ok(entries.length > 0);
      // These answer by the stand-in's own rules (the samples are no signed receipts, and coins run out).
      const answered = new Set([...Object.keys(require('../handlers/account').handlers), ...Object.keys(require('../handlers/store'))]);
      for (const listed of entries) {
        const body = decodeBody(await client.request(fieldsOf(listed), { method: listed.method }));
        if (!answered.has(listed.action)) assert.deepEqual(body.result, listed.result, listed.class);
      }
      assert.deepEqual((await server.control({ cmd: 'state' })).body.requestChecks.mismatches, []);
    } finally {
      await close();
    }
  });
});
