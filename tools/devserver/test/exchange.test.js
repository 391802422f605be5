'use strict';
const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { decodeBody } = require('../testkit/harness');
const { standInForSuite } = require('./standin');

const MODELS = ['user', 'town', 'map', 'group', 'wares', 'all', 'i18n', 'con'];

function initAppFields(overrides = {}) {
  return {
    action: 'initApp', udid: 'device-1', udidType: 'androidId', platform: '11', deviceName: 'Desk',
    deviceModel: 'Linux', token: '', lang: 'en', v: '0.1.0', socketID: '', globalMessageID: '0',
    groupMessageID: '0', i: '-1', c: '-1', a: '-1', u: '-1', t: '-1', m: '-1', g: '-1', w: '-1',
    ...overrides,
  };
}

describe('request and answer', () => {
  const standIn = standInForSuite();

  it('answers initApp with a token and every model, body members in envelope order', async () => {
    const id = standIn.client.send(initAppFields({ socketID: standIn.client.socketID() }));
    const answer = await standIn.client.answers.next();
    assert.equal(answer.requestID, id);
    assert.equal(answer.statusCode, 200);
    const body = decodeBody(answer);
    assert.deepEqual(Object.keys(body), [...MODELS, 'events', 'result']);
    assert.equal(body.result.status, 'ok');
    assert.equal(body.result.hasActivePin, false);
    assert.match(body.result.token, /^[0-9a-f]{32}$/);
    for (const name of MODELS) assert.ok(Number.isInteger(body[name].version), `${name} has a version`);
    assert.equal(body.con.buildings.main.type, 'main');
  });

  it('stamps receive and send times as decimal epoch milliseconds, in before out', async () => {
    const before = Date.now();
    const { headers } = await standIn.client.request({ action: 'collectWares' });
    assert.match(headers['x-server-in'], /^\d+$/);
    assert.match(headers['x-server-out'], /^\d+$/);
    assert.ok(Number(headers['x-server-in']) >= before);
    assert.ok(Number(headers['x-server-out']) >= Number(headers['x-server-in']));
  });

  it('sends the texts of the requested language and English for one it lacks', async () => {
    for (const [lang, error] of [['de', 'Fehler'], ['DE', 'Fehler'], ['en', 'Error'], ['fr', 'Error'], [undefined, 'Error']]) {
      const body = decodeBody(await standIn.client.request(initAppFields({ lang })));
      assert.equal(body.i18n.texts.error, error, `lang ${lang}`);
    }
  });

  it('keeps one token per device and the account of a token it issued', async () => {
    const tokenOf = async (fields) => decodeBody(await standIn.client.request(initAppFields(fields))).result.token;
    const first = await tokenOf({ udid: 'phone-a' });
    assert.equal(await tokenOf({ udid: 'phone-a' }), first);
    assert.equal(await tokenOf({ udid: 'phone-a', token: 'not-one-of-ours' }), first);
    const other = await tokenOf({ udid: 'phone-b' });
    assert.notEqual(other, first);
    // A new device that presents phone-a's token joins phone-a's account, and keeps it.
    assert.equal(await tokenOf({ udid: 'phone-c', token: first }), first);
    assert.equal(await tokenOf({ udid: 'phone-c' }), first);
  });

  it('gives GET answers an entity tag and a future expiry, and POST answers neither', async () => {
    const get = await standIn.client.request({ action: 'getUnlisted' }, { method: 'GET' });
    assert.match(get.headers.etag, /^"[0-9a-f]+"$/);
    assert.match(get.headers.expires, /^[A-Z][a-z]{2}, \d{2} [A-Z][a-z]{2} \d{4} \d{2}:\d{2}:\d{2} GMT$/);
    assert.ok(Date.parse(get.headers.expires) > Number(get.headers['x-server-in']));
    assert.deepEqual(decodeBody(get), { events: [], result: { status: 'ok' } });

    const post = await standIn.client.request({ action: 'getUnlisted' });
    assert.equal(post.headers.etag, undefined);
    assert.equal(post.headers.expires, undefined);
  });

  it('answers 304 without body to a GET whose tag still matches', async () => {
    const first = await standIn.client.request({ action: 'getUnlisted' }, { method: 'GET' });
    const same = await standIn.client.request({ action: 'getUnlisted' }, { method: 'GET', headers: { 'if-none-match': first.headers.etag } });
    assert.equal(same.statusCode, 304);
    assert.equal(same.response, undefined);
    assert.deepEqual(Object.keys(same.headers).sort(), ['x-server-in', 'x-server-out']);

    const stale = await standIn.client.request({ action: 'getUnlisted' }, { method: 'GET', headers: { 'if-none-match': '"old"' } });
    assert.equal(stale.statusCode, 200);
    assert.equal(stale.headers.etag, first.headers.etag);
  });

  it('answers a refresh with fresh models', async () => {
    const body = decodeBody(await standIn.client.request({ action: 'refresh' }));
    assert.deepEqual(Object.keys(body), [...MODELS, 'events', 'result']);
  });

  it('takes an envelope sent as an object instead of its JSON text', async () => {
    standIn.client.socket.emit('httpRequest', { requestID: 900, method: 'POST', headers: {}, fields: { action: 'refresh' } });
    const answer = await standIn.client.answers.next();
    assert.equal(answer.requestID, 900);
    assert.equal(answer.statusCode, 200);
  });

  it('drops what it cannot address, answers 400 to a broken envelope, and goes on', async () => {
    for (const garbage of ['{not json', '[1,2]', JSON.stringify({ method: 'POST', headers: {}, fields: { action: 'x' } }), 42]) {
      standIn.client.socket.emit('httpRequest', garbage);
    }
    for (const [envelope, why] of [
      [{ requestID: 901, method: 'PUT', headers: {}, fields: { action: 'x' } }, 'method'],
      [{ requestID: 902, method: 'POST', headers: {}, fields: {} }, 'no action'],
      [{ requestID: 903, method: 'POST', fields: { action: 'x' } }, 'no headers'],
    ]) {
      standIn.client.socket.emit('httpRequest', JSON.stringify(envelope));
      const answer = await standIn.client.answers.next();
      assert.deepEqual([answer.requestID, answer.statusCode, answer.response], [envelope.requestID, 400, undefined], why);
    }
    const answer = await standIn.client.request({ action: 'refresh' });
    assert.equal(answer.statusCode, 200);
  });
});
