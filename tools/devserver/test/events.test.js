'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { describe, it } = require('node:test');
const { standInForSuite } = require('./standin');
const { EventTable } = require('../lib/eventTable');

const TABLE = path.join(__dirname, '..', 'fixtures', 'events.json');

describe('sample events', () => {
  const standIn = standInForSuite();

  it('pushes one sample of every event type in table order, or the named ones', async () => {
    const table = JSON.parse(fs.readFileSync(TABLE, 'utf8'));
    const all = await standIn.server.control({ cmd: 'pushEvents' });
    assert.equal(all.status, 200);
    assert.equal(all.body.events.length, 36);
    assert.deepEqual(await standIn.client.pushes.next(), table);

    const some = await standIn.server.control({ cmd: 'pushEvents', types: ['xmasStarsEvent', 'rankUpEvent'], socket: standIn.client.socketID() });
    assert.deepEqual(some.body, { pushed: [standIn.client.socketID()], events: ['xmasStarsEvent', 'rankUpEvent'] });
    const batch = await standIn.client.pushes.next();
    assert.deepEqual(batch.map((e) => e.$type), ['xmasStarsEvent', 'rankUpEvent']);
  });

  it('refuses types the table lacks and malformed type lists, pushing nothing', async () => {
    const unknown = await standIn.server.control({ cmd: 'pushEvents', types: ['rankUpEvent', 'xmasStarEvent'] });
    assert.equal(unknown.status, 400);
    assert.match(unknown.body.error, /"xmasStarEvent"/);
    assert.equal((await standIn.server.control({ cmd: 'pushEvents', types: 'rankUpEvent' })).status, 400);
    await standIn.server.control({ cmd: 'push', batch: [] });
    assert.deepEqual(await standIn.client.pushes.next(), [], 'the refused commands sent nothing before this batch');
  });

  it('reads a missing table as empty and refuses a table with a repeated type', () => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'events-'));
    try {
      assert.deepEqual(new EventTable(path.join(dir, 'events.json')).types(), []);
      const twice = path.join(dir, 'twice.json');
      fs.writeFileSync(twice, JSON.stringify([{ $type: 'rankUpEvent' }, { $type: 'rankUpEvent', newRank: 2 }]));
      assert.throws(() => new EventTable(twice), /"rankUpEvent" is listed twice/);
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });
});
