'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, it, before, after } = require('node:test');
const { spawnServer, connect, rawSocket, wsPackage, control } = require('../testkit/harness');

describe('server.js', () => {
  let dir;
  before(() => {
    dir = fs.mkdtempSync(path.join(os.tmpdir(), 'devserver-process-'));
  });
  after(() => fs.rmSync(dir, { recursive: true, force: true }));

  it('prints the port it picked, records every envelope received, and stops on SIGTERM', async () => {
    const record = path.join(dir, 'record.jsonl');
    const server = spawnServer(['--port', '0'], { DEVSERVER_RECORD: record });
    const port = await server.ready;
    const client = await connect(`http://127.0.0.1:${port}`);
    const envelope = { requestID: 1, method: 'POST', headers: {}, fields: { action: 'initApp', udid: 'd' } };
    client.socket.emit('httpRequest', JSON.stringify(envelope));
    client.socket.emit('joinRoom', 'global');
    client.socket.emit('leaveRoom', 'global');
    client.socket.emit('httpRequest', '{broken');
    client.send({ action: 'refresh' }, { requestID: 2 });
    await client.answers.next();
    await client.answers.next();

    await control(port, { cmd: 'flushRecord' });
    const lines = fs.readFileSync(record, 'utf8').trim().split('\n').map(JSON.parse);
    assert.deepEqual(lines.map(({ event, arg }) => ({ event, arg })), [
      { event: 'httpRequest', arg: envelope },
      { event: 'joinRoom', arg: 'global' },
      { event: 'leaveRoom', arg: 'global' },
      { event: 'httpRequest', arg: '{broken' },
      { event: 'httpRequest', arg: { requestID: 2, method: 'POST', headers: {}, fields: { action: 'refresh' } } },
    ]);
    assert.ok(lines.every((line) => line.socket === client.socketID() && line.eio === 4));
    client.close();
    assert.equal(await server.stop(), 0);
  });

  it('takes its ping settings from the flags', { skip: wsPackage() === null }, async () => {
    const server = spawnServer(['--port', '0', '--ping-interval', '1234', '--ping-timeout', '567']);
    const link = await rawSocket(await server.ready, 4);
    assert.deepEqual([link.handshake.pingInterval, link.handshake.pingTimeout], [1234, 567]);
    link.close();
    await server.stop();
  });

  it('refuses to listen anywhere but on loopback', async () => {
    for (const host of ['0.0.0.0', '::', '192.168.1.10', 'example.com']) {
      const server = spawnServer(['--port', '0', '--host', host]);
      await assert.rejects(server.ready);
      assert.equal(await server.exited, 1, host);
      assert.match(server.stderr(), /loopback only/);
    }
  });

  it('rejects unknown or malformed flags with its usage', async () => {
    for (const args of [[], ['--port'], ['--port', 'x'], ['--port', '70000'], ['--port', '0', '--verbose']]) {
      const server = spawnServer(args);
      await assert.rejects(server.ready);
      assert.equal(await server.exited, 2, args.join(' '));
      assert.match(server.stderr(), /usage:/);
    }
  });

  it('goes when its stdin closes, if asked to', async () => {
    const server = spawnServer(['--port', '0', '--exit-with-stdin']);
    const port = await server.ready;
    assert.equal((await control(port, { cmd: 'state' })).status, 200);
    server.child.stdin.end();
    assert.equal(await server.exited, 0);
  });
});
