'use strict';
const assert = require('node:assert/strict');
const zlib = require('node:zlib');
const { describe, it, beforeEach } = require('node:test');
const { decodeBody } = require('../testkit/harness');
const { standInForSuite } = require('./standin');

const KNOWN_EVENTS = new Set(['modelsEvent', 'rankUpEvent', 'achievementEvent']);

describe('scripted faults', () => {
  const standIn = standInForSuite();
  beforeEach(() => standIn.server.control({ cmd: 'reset' }));

  const script = async (fault) => {
    const { status, body } = await standIn.server.control({ cmd: 'fault', ...fault });
    assert.equal(status, 200, JSON.stringify(body));
  };

  // Each fault changes exactly one answer; the check sees that answer and the request it answers.
  const CASES = [
    {
      name: 'status with no body',
      fault: { kind: 'status', status: 500 },
      check: (a) => {
        assert.equal(a.statusCode, 500);
        assert.equal(a.response, undefined);
        assert.ok(a.headers['x-server-in'] && a.headers['x-server-out']);
      },
    },
    {
      name: 'status with a body of its own',
      fault: { kind: 'status', status: 200, body: { result: { status: 'error', msg: 'nope' } } },
      check: (a) => assert.deepEqual(decodeBody(a), { result: { status: 'error', msg: 'nope' } }),
    },
    {
      name: 'status 304 with a body, which the client must refuse',
      fault: { kind: 'status', status: 304, body: 'stale' },
      check: (a) => {
        assert.equal(a.statusCode, 304);
        assert.equal(zlib.gunzipSync(Buffer.from(a.response, 'base64')).toString(), 'stale');
      },
    },
    {
      name: 'body that is not gzip',
      fault: { kind: 'notGzip' },
      check: (a) => {
        const raw = Buffer.from(a.response, 'base64');
        assert.throws(() => zlib.gunzipSync(raw));
        assert.equal(JSON.parse(raw.toString()).result.status, 'ok');
      },
    },
    {
      name: 'gzip of text that is not JSON',
      fault: { kind: 'notJson' },
      check: (a) => {
        const text = zlib.gunzipSync(Buffer.from(a.response, 'base64')).toString();
        assert.throws(() => JSON.parse(text));
      },
    },
    {
      name: 'an event of unknown "$type" among the events',
      fault: { kind: 'unknownEvent' },
      check: (a) => {
        const { events } = decodeBody(a);
        assert.ok(events.some((e) => !KNOWN_EVENTS.has(e.$type)));
      },
    },
    {
      name: 'wrong request id, 0 by default',
      fault: { kind: 'wrongId' },
      check: (a, id) => {
        assert.notEqual(a.requestID, id);
        assert.equal(a.requestID, 0);
      },
    },
    {
      name: 'wrong request id of its choosing',
      fault: { kind: 'wrongId', requestID: 77 },
      check: (a) => assert.equal(a.requestID, 77),
    },
    {
      name: 'headers set and removed',
      fault: { kind: 'headers', headers: { expires: 'Thu, 01 Jan 1970 00:00:00 GMT', etag: null, 'x-server-in': '1000', 'x-server-out': '1040' } },
      method: 'GET',
      check: (a) => assert.deepEqual(a.headers, { expires: 'Thu, 01 Jan 1970 00:00:00 GMT', 'x-server-in': '1000', 'x-server-out': '1040' }),
    },
  ];

  for (const { name, fault, method = 'POST', check } of CASES) {
    it(`${name}, for the next request of its action only`, async () => {
      await script({ action: 'getUser', ...fault });
      const untouched = await standIn.client.request({ action: 'collectWares' });
      assert.equal(untouched.statusCode, 200);
      const id = standIn.client.send({ action: 'getUser', userID: '42' }, { method });
      check(await standIn.client.answers.next(), id);
      const after = await standIn.client.request({ action: 'getUser', userID: '42' }, { method });
      assert.equal(after.statusCode, 200);
      assert.equal(decodeBody(after).result.status, 'ok');
    });
  }

  it('delays an answer, so that a later request is answered first', async () => {
    await script({ action: 'getUser', kind: 'delay', ms: 200 });
    const slow = standIn.client.send({ action: 'getUser' });
    const quick = standIn.client.send({ action: 'collectWares' });
    assert.equal((await standIn.client.answers.next()).requestID, quick);
    const late = await standIn.client.answers.next();
    assert.equal(late.requestID, slow);
    assert.ok(Number(late.headers['x-server-out']) > Number(late.headers['x-server-in']));
  });

  it('withholds an answer for good', async () => {
    await script({ action: 'getUser', kind: 'withhold' });
    standIn.client.send({ action: 'getUser' });
    // Answers leave in order, so the withheld one would have come before this one.
    const next = standIn.client.send({ action: 'collectWares' });
    assert.equal((await standIn.client.answers.next()).requestID, next);
    assert.equal(standIn.client.answers.count(), 0);
  });

  it('applies faults in the order scripted, "*" to any action', async () => {
    await script({ kind: 'status', status: 503 });
    await script({ action: 'initApp', kind: 'status', status: 502 });
    assert.equal((await standIn.client.request({ action: 'collectWares' })).statusCode, 503);
    assert.equal((await standIn.client.request({ action: 'collectWares' })).statusCode, 200);
    assert.equal((await standIn.client.request({ action: 'initApp' })).statusCode, 502);
    assert.deepEqual((await standIn.server.control({ cmd: 'state' })).body.faults, []);
  });

  it('skips the handler of a request that fails, so it signs nobody in', async () => {
    await script({ action: 'initApp', kind: 'status', status: 500 });
    await standIn.client.request({ action: 'initApp', udid: 'x' });
    assert.equal((await standIn.server.control({ cmd: 'state' })).body.tokens, 0);
  });

  it('refuses a fault it cannot carry out', async () => {
    for (const fault of [
      { kind: 'explode' },
      { kind: 'delay' },
      { kind: 'delay', ms: -1 },
      { kind: 'status', status: 99 },
      { kind: 'wrongId', requestID: 'one' },
      { kind: 'headers' },
      { kind: 'withhold', headers: { etag: 5 } },
      { kind: 'withhold', action: '' },
    ]) {
      const { status, body } = await standIn.server.control({ cmd: 'fault', ...fault });
      assert.equal(status, 400, JSON.stringify(fault));
      assert.ok(body.error);
    }
    assert.deepEqual((await standIn.server.control({ cmd: 'state' })).body.faults, []);
  });
});
