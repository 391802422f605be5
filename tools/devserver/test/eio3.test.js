'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, it, before, after } = require('node:test');
const { startServer, rawSocket, wsPackage, decodeBody } = require('../testkit/harness');

describe('Engine.IO 3 client', { skip: wsPackage() === null && 'the ws package does not resolve from engine.io' }, () => {
  let server;
  let dir;
  before(async () => {
    dir = fs.mkdtempSync(path.join(os.tmpdir(), 'devserver-eio3-'));
    server = await startServer({ recordPath: path.join(dir, 'record.jsonl') });
  });
  after(async () => {
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  });

  it('connects, is answered, pongs its pings, and is known by its Engine.IO id', async () => {
    const link = await rawSocket(server.port, 3);
    // The server joins a revision 3 client to the main namespace without being asked.
    assert.equal(await link.next(), '40');
    const socketID = `/#${link.handshake.sid}`;

    link.emit('httpRequest', JSON.stringify({ requestID: 1, method: 'POST', headers: {}, fields: { action: 'initApp', socketID } }));
    const frame = await link.next();
    assert.ok(frame.startsWith('42'));
    const [event, answer] = JSON.parse(frame.slice(2));
    assert.equal(event, 'httpResponse');
    assert.equal(answer.requestID, 1);
    assert.match(decodeBody(answer).result.token, /^[0-9a-f]{32}$/);

    // In revision 3 the client pings and the server answers.
    link.send('2');
    assert.equal(await link.next(), '3');

    link.emit('joinRoom', 'global');
    link.emit('httpRequest', JSON.stringify({ requestID: 2, method: 'POST', headers: {}, fields: { action: 'refresh' } }));
    await link.next();
    const { sockets, connections } = (await server.control({ cmd: 'state' })).body;
    assert.deepEqual(sockets.map(({ id, eio, rooms }) => ({ id, eio, rooms })), [{ id: socketID, eio: 3, rooms: ['global'] }]);
    assert.equal(connections.eio3, 1);

    await server.control({ cmd: 'flushRecord' });
    const recorded = fs.readFileSync(path.join(dir, 'record.jsonl'), 'utf8').trim().split('\n').map(JSON.parse);
    assert.ok(recorded.every((line) => line.socket === socketID && line.eio === 3));

    await server.control({ cmd: 'drop', socket: socketID });
    assert.equal(await link.closed, 1006);
  });
});
