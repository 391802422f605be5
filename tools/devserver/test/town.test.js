'use strict';
const assert = require('node:assert/strict');
const { describe, it, before, after, beforeEach } = require('node:test');
const { startServer, connect, decodeBody } = require('../testkit/harness');

describe('town jobs', () => {
  let server;
  let client;
  before(async () => {
    server = await startServer();
    client = await connect(server.url);
  });
  after(async () => {
    client.close();
    await server.close();
  });
  beforeEach(() => server.control({ cmd: 'reset' }));

  it('starts the upgrade of a building and answers with the town that runs it', async () => {
    const body = decodeBody(await client.request({ action: 'upgradeBuilding', type: 'barracks' }));
    assert.equal(body.result.status, 'ok');
    const jobs = Object.values(body.town.next);
    const job = jobs.find((j) => j.type === 'barracks');
    assert.deepEqual([job.clazz, job.num], ['building', 3]);
    assert.equal(Date.parse(job.dtEnd) - Date.parse(job.dtStart), 1200 * 1000);
    assert.ok(jobs.some((j) => j.nextID === 9001), 'the running jobs stay');
    assert.equal(body.town.version, 2);
    // The next answer of the world carries the job too.
    const again = decodeBody(await client.request({ action: 'refresh' }));
    assert.ok(Object.values(again.town.next).some((j) => j.nextID === job.nextID));
    const bought = decodeBody(await client.request({ action: 'buyAndStartBuilding', type: 'main' }));
    assert.ok(Object.values(bought.town.next).some((j) => j.clazz === 'building' && j.type === 'main'));
  });

  it('recruits the number of units asked for and refuses what is no order', async () => {
    const body = decodeBody(await client.request({ action: 'recruitUnits', class: 'battle', num: '7' }));
    const job = Object.values(body.town.next).find((j) => j.clazz === 'unitBattle');
    assert.deepEqual([job.type, job.num, job.total, job.completed], ['trooper', 7, 0, 0]);
    for (const fields of [{ class: 'battle', num: '0' }, { class: 'navy', num: '3' }, { action: 'upgradeBuilding', type: 'castle' }]) {
      const refused = decodeBody(await client.request({ action: 'recruitUnits', ...fields }));
      assert.equal(refused.result.status, 'error', JSON.stringify(fields));
      assert.equal(refused.town, undefined);
    }
  });
});
