'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after, beforeEach, afterEach } = require('node:test');
const { startServer, connect, decodeBody } = require('../testkit/harness');

describe('control channel', () => {
  let server;
  let a;
  let b;
  before(async () => {
    server = await startServer();
  });
  after(() => server.close());
  beforeEach(async () => {
    await server.control({ cmd: 'reset' });
    a = await connect(server.url);
    b = await connect(server.url);
  });
  afterEach(() => {
    a.close();
    b.close();
  });

  const state = async () => (await server.control({ cmd: 'state' })).body;
  const socketOf = async (client) => (await state()).sockets.find((s) => s.id === client.socketID());

  it('lists connections by the id the client sees, with revision and counts', async () => {
    const { sockets, connections } = await state();
    assert.deepEqual(sockets.map((s) => s.id).sort(), [a.socketID(), b.socketID()].sort());
    assert.ok(sockets.every((s) => s.eio === 4 && s.transport === 'websocket'));
    assert.deepEqual(connections, { total: 2, eio3: 0, eio4: 2 });
  });

  it('keeps membership of the global room and ignores other rooms', async () => {
    a.socket.emit('joinRoom', 'global');
    a.socket.emit('joinRoom', 'secret');
    // Messages of one link are handled in order: once this is answered, the joins are done.
    await a.request({ action: 'refresh' });
    assert.deepEqual((await socketOf(a)).rooms, ['global']);
    assert.deepEqual((await socketOf(b)).rooms, []);
    a.socket.emit('leaveRoom', 'global');
    await a.request({ action: 'refresh' });
    assert.deepEqual((await socketOf(a)).rooms, []);
  });

  it('pushes a batch to every client or to one', async () => {
    const first = [{ $type: 'rankUpEvent', newRank: 2 }, { $type: 'hasBeenAttackedEvent' }];
    assert.equal((await server.control({ cmd: 'push', batch: first })).status, 200);
    assert.deepEqual(await a.pushes.next(), first);
    assert.deepEqual(await b.pushes.next(), first);

    const onlyA = [{ $type: 'askForReviewEvent' }];
    const { body } = await server.control({ cmd: 'push', batch: JSON.stringify(onlyA), socket: a.socketID() });
    assert.deepEqual(body.pushed, [a.socketID()]);
    const last = [{ $type: 'showAdEvent' }];
    await server.control({ cmd: 'push', batch: last });
    assert.deepEqual(await a.pushes.next(), onlyA);
    assert.deepEqual(await a.pushes.next(), last);
    assert.deepEqual(await b.pushes.next(), last, 'b never saw the batch for a');
  });

  it('pushes a value that is not an array as it is, for clients that must reject it', async () => {
    await server.control({ cmd: 'push', batch: { $type: 'rankUpEvent' } });
    assert.deepEqual(await a.pushes.next(), { $type: 'rankUpEvent' });
  });

  it('cuts a link abruptly, or disconnects it gently, one or all', async () => {
    const { body } = await server.control({ cmd: 'drop', socket: a.socketID() });
    assert.deepEqual(body.dropped, [a.socketID()]);
    assert.equal((await a.disconnects.next())[0], 'transport close');
    assert.deepEqual((await state()).sockets.map((s) => s.id), [b.socketID()]);

    await server.control({ cmd: 'drop', gentle: true });
    assert.equal((await b.disconnects.next())[0], 'io server disconnect');
    assert.deepEqual((await state()).sockets, []);
  });

  it('serves models as set or patched, and the fixtures again after a reset', async () => {
    const fields = { action: 'initApp', udid: 'd', lang: 'de' };
    const patched = await server.control({ cmd: 'patchModel', name: 'user', patch: { coin: 999, email: null } });
    assert.equal(patched.body.model.coin, 999);
    assert.equal(patched.body.model.version, 2);
    await server.control({ cmd: 'patchModel', name: 'i18n', lang: 'de', patch: { texts: { error: 'Huch' }, version: 7 } });
    await server.control({ cmd: 'setModel', name: 'group', model: null });
    await server.control({ cmd: 'setModel', name: 'map', model: { version: 0, sectors: [] } });

    let body = decodeBody(await a.request(fields));
    assert.deepEqual([body.user.coin, body.user.version, 'email' in body.user], [999, 2, false]);
    assert.deepEqual([body.i18n.texts.error, body.i18n.texts.level, body.i18n.version], ['Huch', 'Stufe', 7]);
    assert.equal(body.group, undefined);
    assert.deepEqual(body.map, { version: 0, sectors: [] });
    assert.deepEqual((await server.control({ cmd: 'getModel', name: 'map' })).body.model, body.map);

    await server.control({ cmd: 'reset' });
    body = decodeBody(await a.request(fields));
    assert.deepEqual([body.user.coin, body.user.version, body.i18n.texts.error], [250, 1, 'Fehler']);
    assert.equal(body.group.groupID, 77);
  });

  it('answers bad commands with an error and no change', async () => {
    for (const [cmd, status] of [
      ['{not json', 400],
      ['[]', 400],
      [{ cmd: 'explode' }, 400],
      [{ cmd: 'push' }, 400],
      [{ cmd: 'push', batch: '[{' }, 400],
      [{ cmd: 'push', batch: [], socket: '/#nobody' }, 404],
      [{ cmd: 'drop', socket: 5 }, 400],
      [{ cmd: 'setModel', name: 'weather', model: {} }, 400],
      [{ cmd: 'setModel', name: 'user' }, 400],
      [{ cmd: 'patchModel', name: 'user', patch: [1] }, 400],
      [{ cmd: 'getModel', name: 'weather' }, 400],
    ]) {
      const answer = await server.control(cmd);
      assert.equal(answer.status, status, JSON.stringify(cmd));
      assert.equal(typeof answer.body.error, 'string');
    }
    assert.equal((await state()).sockets.length, 2);
    assert.equal((await server.control({ cmd: 'getModel', name: 'user' })).body.model.version, 1);

    assert.equal((await fetch(`${server.url}/__control`)).status, 405);
    assert.equal((await fetch(`${server.url}/elsewhere`, { method: 'POST', body: '{}' })).status, 404);
  });
});
