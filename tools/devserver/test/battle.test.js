'use strict';
const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { decodeBody } = require('../testkit/harness');
const { standInForSuite } = require('./standin');

function params(sectorID, units, positions, boosters = []) {
  return JSON.stringify({ sectorID, units, positions, boosters, defenderUserID: -1, originalBattleID: 0 });
}


describe('battles', () => {
  const standIn = standInForSuite();

  it('computes the turns from the units sent and the sector\'s, and keeps the winner until the end', async () => {
    // Sector 2: 8 trooper2, 4 gunner, 3 support2.
    const body = decodeBody(await standIn.client.request({ action: 'startBattle', params: params(2, { trooper: 12, engineer: 4 }, { trooper: 0, engineer: 1 }, ['powerOffensive']) }));
    const battle = body.result;
    assert.equal(battle.status, 'ok');
    assert.equal(battle.winner, 'none');
    // Turn 1 from the start counts: both attackers shoot trooper2 (6 + 2 of 8), all three defenders
    // shoot the troopers (4 + 2 + 2 of 12).
    assert.deepEqual(battle.battle.turns[0], { a: [[0, 0, 6], [1, 0, 2]], d: [[0, 0, 4], [1, 0, 2], [2, 0, 2]] });
    // Turn 2: 4 troopers and 4 engineers left against 4 gunners, 3 support2: no kill above the target's count.
    assert.deepEqual(battle.battle.turns[1], { a: [[0, 1, 2], [1, 1, 2]], d: [[1, 0, 2], [2, 0, 2]] });
    assert.ok(battle.battle.turns.length <= 6);
    assert.deepEqual(battle.battle.attacker.boosters, ['powerOffensive']);
    assert.deepEqual(battle.battle.defender.positions, { trooper2: 1, gunner: 2, support2: 3 });
    const seconds = (Date.parse(battle.dtEnd) - Date.parse(battle.dtStart)) / 1000;
    assert.equal(seconds, 2.5 * battle.battle.turns.length + 10);
    assert.equal(body.map.activeBattles['2'].battleID, battle.battleID);

    const running = decodeBody(await standIn.client.request({ action: 'getBattleInfo', battleID: String(battle.battleID) }));
    assert.equal(running.result.winner, 'none');
    const early = decodeBody(await standIn.client.request({ action: 'refresh' }));
    assert.deepEqual(early.events, []);

    // The battle's end passes without waiting for it.
    standIn.server.world.clock = () => Date.now() + 60_000;
    {
      const ended = decodeBody(await standIn.client.request({ action: 'getBattleInfo', battleID: String(battle.battleID) }));
      assert.ok(['attacker', 'defender'].includes(ended.result.winner));
      const refreshed = decodeBody(await standIn.client.request({ action: 'refresh' }));
      assert.equal(refreshed.events.length, 1);
      assert.equal(refreshed.events[0].$type, 'battleReportEvent');
      assert.equal(refreshed.events[0].battle.battleID, battle.battleID);
      const end = battle.battle.attacker.endUnits;
      assert.equal(refreshed.town.units.trooper, end.trooper, 'the town loses the troopers that fell');
      assert.equal(refreshed.map.activeBattles['2'], undefined);
      assert.equal(refreshed.map.sectors.find((s) => s.sectorID === 2).isLiberated, ended.result.winner === 'attacker');
      const again = decodeBody(await standIn.client.request({ action: 'refresh' }));
      assert.deepEqual(again.events, [], 'reported once');
      const list = decodeBody(await standIn.client.request({ action: 'getBattles' }));
      assert.equal(list.result.battles[0].battleID, battle.battleID);
      assert.equal(list.result.battles[0].result, ended.result.winner === 'attacker' ? 'win' : 'lose');
    }
    delete standIn.server.world.clock;
  });

  it('refuses an attack without units or readable params', async () => {
    for (const text of ['{', params(2, {}, {}), '"x"']) {
      const body = decodeBody(await standIn.client.request({ action: 'startBattle', params: text }));
      assert.equal(body.result.status, 'error', text);
    }
  });

  it('sells booster charges for coins and marks the reports read', async () => {
    // medEvac: 3 charges a pack for 8 coins; the player has 250 coins and 1 charge.
    const bought = decodeBody(await standIn.client.request({ action: 'buyBoosterItem', type: 'medEvac', charges: '2' }));
    assert.equal(bought.result.status, 'ok');
    assert.equal(bought.user.boosterItems.medEvac, 1 + 2 * 3);
    assert.equal(bought.user.coin, 250 - 16);
    for (const fields of [{ type: 'medEvac', charges: '1000' }, { type: 'nuke', charges: '1' }, { type: 'medEvac', charges: '-1' }]) {
      const refused = decodeBody(await standIn.client.request({ action: 'buyBoosterItem', ...fields }));
      assert.equal(refused.result.status, 'error', JSON.stringify(fields));
    }
    const read = decodeBody(await standIn.client.request({ action: 'markBattlesRead' }));
    assert.equal(read.user.numUnreadBattles, 0);
  });
});
