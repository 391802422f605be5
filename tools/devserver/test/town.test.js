'use strict';
const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { decodeBody } = require('../testkit/harness');
const { standInForSuite } = require('./standin');

describe('building upgrades', () => {
  const standIn = standInForSuite();

  it('starts the job of the building and answers with the changed town', async () => {
    const before = Date.now();
    const body = decodeBody(await standIn.client.request({ action: 'upgradeBuilding', type: 'barracks' }));
    assert.equal(body.result.status, 'ok');
    const jobs = Object.values(body.town.next).filter((job) => job.clazz === 'building' && job.type === 'barracks');
    assert.equal(jobs.length, 1);
    const [job] = jobs;
    assert.equal(job.nextID, 9002, 'after the fixture\'s own job');
    assert.equal(job.num, 3);
    const start = Date.parse(job.dtStart);
    assert.ok(start >= before - 1000 && start <= Date.now() + 1000);
    assert.equal(Date.parse(job.dtEnd) - start, 1200 * 1000);
    assert.equal(body.town.wares.money, 2400 - 600);
    assert.equal(body.town.version, 2);
    assert.ok(body.town.next['9001'], 'the running job stays');
  });

  it('refuses a building the town does not list and leaves the town as it is', async () => {
    const body = decodeBody(await standIn.client.request({ action: 'buyAndStartBuilding', type: 'casino' }));
    assert.equal(body.result.status, 'error');
    assert.equal(body.town, undefined);
  });
});

describe('recruitments', () => {
  const standIn = standInForSuite();

  it('recruits the number of units asked for and refuses what is no order', async () => {
    const body = decodeBody(await standIn.client.request({ action: 'recruitUnits', class: 'battle', num: '7' }));
    assert.equal(body.result.status, 'ok');
    const job = Object.values(body.town.next).find((j) => j.clazz === 'unitBattle');
    assert.deepEqual([job.type, job.num, job.completed], ['trooper', 7, 0]);
    assert.equal(Date.parse(job.dtEnd) - Date.parse(job.dtStart), 7 * 60 * 1000);
    const none = decodeBody(await standIn.client.request({ action: 'recruitUnits', class: 'defense', num: '0' }));
    assert.deepEqual([none.result.status, none.town], ['ok', undefined]);
    for (const fields of [{ class: 'battle', num: '-2' }, { class: 'battle', num: '2x' }, { class: 'navy', num: '3' }]) {
      const refused = decodeBody(await standIn.client.request({ action: 'recruitUnits', ...fields }));
      assert.equal(refused.result.status, 'error', JSON.stringify(fields));
      assert.equal(refused.town, undefined);
    }
  });
});
