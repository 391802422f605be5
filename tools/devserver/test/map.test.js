'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { beforeEach, describe, it } = require('node:test');
const { decodeBody } = require('../testkit/harness');
const { standInForSuite } = require('./standin');

const FIXTURES = path.join(__dirname, '..', 'fixtures');

describe('transports', () => {
  const standIn = standInForSuite();
  const request = async (fields) => decodeBody(await standIn.client.request(fields));
  beforeEach(() => standIn.server.control({ cmd: 'reset' }));

  it('start loads what the depot holds up to the capacity and drives for the outpost\'s duration', async () => {
    const before = Date.now();
    const body = await request({ action: 'startTransport', wareType: 'beer' });
    assert.equal(body.result.status, 'ok');
    const beer = body.map.transports.beer;
    assert.deepEqual([beer.status, beer.amount], ['active', 100], 'min(120 in the depot, capacity 100)');
    assert.ok(Date.parse(beer.dtStart) >= before - 1000);
    assert.equal(Date.parse(beer.dtEnd) - Date.parse(beer.dtStart), 5400 * 1000);
    assert.equal(body.wares.buildings.beerDepot.wares, 20);
    const again = await request({ action: 'startTransport', wareType: 'beer' });
    assert.equal(again.result.status, 'error', 'it drives already');
    assert.equal(again.map, undefined);
  });

  it('unload fills the stock up to its maximum and keeps the rest on board', async () => {
    const second = JSON.parse(fs.readFileSync(path.join(FIXTURES, 'map-transports.json'), 'utf8'));
    await standIn.server.control({ cmd: 'setModel', name: 'map', model: second });
    await standIn.server.control({ cmd: 'patchModel', name: 'town', patch: { wares: { beer: 50 } } });
    const partial = await request({ action: 'unloadTransport', wareType: 'beer' });
    assert.deepEqual([partial.town.wares.beer, partial.map.transports.beer.amount, partial.map.transports.beer.status],
      [100, 30, 'unloading'], '50 of 80 fit');
    await standIn.server.control({ cmd: 'patchModel', name: 'town', patch: { wares: { beer: 0 } } });
    const rest = await request({ action: 'unloadTransport', wareType: 'beer' });
    assert.deepEqual([rest.town.wares.beer, rest.map.transports.beer.amount, rest.map.transports.beer.status], [30, 0, 'return']);
    const finished = await request({ action: 'finishTransport', wareType: 'beer' });
    assert.equal(finished.map.transports.beer.status, 'loading');
    assert.equal(finished.map.transports.beer.dtEnd, undefined);
    const blocked = await request({ action: 'finishTransport', wareType: 'whisky' });
    assert.equal(blocked.result.status, 'error', 'a blocked transport waits for its road');
  });

  it('sale, assignment, a new opponent and the history read as the pages expect', async () => {
    const sold = await request({ action: 'sellTradeWare', wareType: 'schnaps' });
    assert.deepEqual([sold.town.wares.schnaps, sold.town.wares.money], [0, 2400 + Math.round(35 * 6.25)]);
    const assigned = await request({ action: 'assignOutpost', wareType: 'whisky', outpostID: '3' });
    assert.deepEqual(assigned.map.transports.whisky, { outpostID: 3, hasUnreadTransports: false, wareType: 'whisky', status: 'loading', amount: 0 });
    for (const fields of [{ wareType: 'whisky', outpostID: '4' }, { wareType: 'bubbly', outpostID: '3' }, { wareType: 'bubbly', outpostID: '5' }]) {
      assert.equal((await request({ action: 'assignOutpost', ...fields })).result.status, 'error', JSON.stringify(fields));
    }
    const changed = await request({ action: 'changeOpponent', sectorID: '1' });
    assert.deepEqual(changed.map.sectors[1].units, { trooper2: 9, gunner: 5, support2: 4 });
    assert.equal((await request({ action: 'changeOpponent', sectorID: '0' })).result.status, 'error', 'liberated');
    const history = await request({ action: 'getTransports', wareType: 'beer' });
    assert.equal(history.result.transports.length, 8);
    assert.deepEqual((await request({ action: 'getTransports', wareType: 'bubbly' })).result.transports, []);
    const read = await request({ action: 'markTransportsRead', wareType: 'beer' });
    assert.equal(read.map.transports.beer.hasUnreadTransports, false);
  });
});
