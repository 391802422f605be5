'use strict';
const assert = require('node:assert/strict');
const { describe, it, beforeEach } = require('node:test');
const { decodeBody } = require('../testkit/harness');
const { standInForSuite } = require('./standin');

function params(sectorID, defenderUserID = -1, originalBattleID = 0) {
  return JSON.stringify({ sectorID, units: { trooper: 12, engineer: 4 }, positions: { trooper: 0, engineer: 1 }, boosters: [],
    defenderUserID, originalBattleID });
}

describe('defense, duels, revenges, the challenge and the rankings', () => {
  const standIn = standInForSuite();
  const ask = async (fields) => decodeBody(await standIn.client.request(fields));
  beforeEach(() => standIn.server.control({ cmd: 'reset' }));

  it('stores the defense as sent, replacing the old one, and refuses what the rules do not have', async () => {
    const body = await ask({ action: 'setTownDefense',
      params: '{"units":{"gunner":3,"sniper":0},"positions":{"gunner":2,"sniper":5},"boosters":["powerDefensive"]}' });
    assert.equal(body.result.status, 'ok');
    assert.deepEqual(body.town.defensePositions, { gunner: 2, sniper: 5 }, 'trooper2 is off the field now');
    assert.deepEqual(body.town.defenseBoosters, ['powerDefensive']);
    assert.equal(body.town.units.gunner, 3, 'the counts stay the town\'s');
    const none = await ask({ action: 'setTownDefense', params: '{"units":{"gunner":3},"positions":{"gunner":2},"boosters":null}' });
    assert.deepEqual(none.town.defenseBoosters, []);
    for (const text of ['{', '{"units":{"trooper":1},"positions":{"trooper":0},"boosters":[]}',
      '{"units":{"gunner":1},"positions":{"gunner":9},"boosters":[]}',
      '{"units":{"gunner":1,"sniper":1},"positions":{"gunner":1,"sniper":1},"boosters":[]}',
      '{"units":{"gunner":1},"positions":{"gunner":1},"boosters":["nuke"]}']) {
      assert.equal((await ask({ action: 'setTownDefense', params: text })).result.status, 'error', text);
    }
  });

  it('draws the next duel opponent for a free change or for coins, and refuses without either', async () => {
    const first = (await ask({ action: 'getDuelOpponent' })).result.duel;
    const free = await ask({ action: 'changeDuelOpponentWithToken' });
    assert.notEqual(free.result.duel.opponent.userID, first.opponent.userID);
    assert.equal(free.user.changeOpponentToken, 2);
    const paid = await ask({ action: 'changeDuelOpponent' });
    assert.equal(paid.user.coin, 250 - 5);
    assert.equal((await ask({ action: 'getDuelOpponent' })).result.duel.opponent.userID, paid.result.duel.opponent.userID);
    await standIn.server.control({ cmd: 'patchModel', name: 'user', patch: { coin: 4, changeOpponentToken: 0 } });
    assert.equal((await ask({ action: 'changeDuelOpponentWithToken' })).result.status, 'error');
    assert.equal((await ask({ action: 'changeDuelOpponent' })).result.status, 'error');
  });

  it('fights the duel, the open revenge and an open challenge level like a sector, against their defenders', async () => {
    const duel = (await ask({ action: 'getDuelOpponent' })).result.duel;
    const fought = (await ask({ action: 'startBattle', params: params(500, duel.opponent.userID) })).result;
    assert.equal(fought.sectorID, 500);
    assert.equal(fought.defender.userID, duel.opponent.userID);
    assert.deepEqual(fought.battle.defender.startUnits, duel.units);
    assert.equal((await ask({ action: 'startBattle', params: params(500, 1) })).result.status, 'error', 'another player');

    const rows = (await ask({ action: 'getPossibleRevenges' })).result.battles;
    const [open, past] = rows;
    assert.ok(Date.parse(open.dtRevengeEnd) > Date.now() && Date.parse(past.dtRevengeEnd) < Date.now());
    const revenge = (await ask({ action: 'getRevengeOpponent', battleID: String(open.battleID) })).result.revenge;
    assert.equal(revenge.battleID, open.battleID);
    const avenged = (await ask({ action: 'startBattle', params: params(501, revenge.opponent.userID, open.battleID) })).result;
    assert.deepEqual(avenged.battle.defender.positions, revenge.positions);
    assert.equal((await ask({ action: 'startBattle', params: params(501, -1, past.battleID) })).result.status, 'error');
    assert.equal((await ask({ action: 'getRevengeOpponent', battleID: '1' })).result.status, 'error');

    // Level 3, [10, 20, 30]: the largest group on the best cover, slot 0 (1.25), then 1 and 2.
    await standIn.server.control({ cmd: 'patchModel', name: 'user', patch: { challengeLevel: 2 } });
    const level = (await ask({ action: 'startBattle', params: params(1003) })).result;
    assert.deepEqual(level.battle.defender.startUnits, { trooper2: 10, gunner: 20, support2: 30 });
    assert.deepEqual(level.battle.defender.positions, { support2: 0, gunner: 1, trooper2: 2 });
    assert.equal((await ask({ action: 'startBattle', params: params(1004) })).result.status, 'error', 'not open yet');
    assert.equal((await ask({ action: 'startBattle', params: params(1000) })).result.status, 'error');
  });

  it('raises the challenge level with the report of a won level and pushes the rank-up past a threshold', async () => {
    // 90 points and rank 0; level 2 gives 20 and passes the threshold 100. The troopers beat its
    // 8 trooper2 and 2 gunners.
    await standIn.server.control({ cmd: 'patchModel', name: 'user', patch: { challengeLevel: 1, challengeRankPoints: 90 } });
    const battle = (await ask({ action: 'startBattle', params: params(1002) })).result;
    standIn.server.world.clock = () => Date.now() + 60_000;
    try {
      // Battles of earlier tests are reported with it.
      const { events, user } = await ask({ action: 'refresh' });
      const at = events.findIndex((e) => e.battle?.battleID === battle.battleID);
      assert.deepEqual(events[at + 1], { $type: 'challengeRankUpEvent', newRank: 1 }, 'after its report');
      assert.equal(events.filter((e) => e.$type === 'challengeRankUpEvent').length, 1);
      assert.equal(user.challengeLevel, 2);
      assert.equal(user.challengeRankPoints, 110);
    } finally {
      delete standIn.server.world.clock;
    }
  });

  it('ranks by type from the top or around the player, the hall of fame by month and the happening', async () => {
    const top = (await ask({ action: 'getRanking', type: 'battle', showPlayerRange: '0' })).result;
    assert.equal(top.ranking[0].position, 1);
    assert.equal(top.ranking[0].$type, 'userRank');
    assert.equal(top.player.userID, 1001);
    const range = (await ask({ action: 'getRanking', type: 'battle', showPlayerRange: '1' })).result;
    assert.ok(range.ranking.some((row) => row.userID === 1001));
    assert.equal(range.showPlayerRange, true);
    const groups = (await ask({ action: 'getRanking', type: 'group', showPlayerRange: '0' })).result;
    assert.ok(groups.ranking.every((row) => row.$type === 'groupRank'));
    assert.equal(groups.player.groupID, 77);
    assert.equal((await ask({ action: 'getRanking', type: 'gold', showPlayerRange: '0' })).result.status, 'error');

    const hof = (await ask({ action: 'getRankingHof', type: 'hof', yearMonthIndex: '1', showPlayerRange: '0' })).result;
    assert.equal(hof.yearMonth.length, 3);
    assert.equal(hof.yearMonthIndex, 1);
    assert.equal(hof.leaders.length, 3);
    assert.equal((await ask({ action: 'getRankingHof', type: 'hof', yearMonthIndex: '3', showPlayerRange: '0' })).result.status, 'error');

    const happening = (await ask({ action: 'getRankingHappening', showPlayerRange: '0' })).result;
    assert.equal(happening.leaders.length, 3);
    const overview = (await ask({ action: 'getChallengeOverview' })).result;
    assert.equal(overview.topPlayersRanking.length, 3);
    assert.ok(overview.myRangeRanking.some((row) => row.userID === 1001 && row.score === 10));
  });
});
