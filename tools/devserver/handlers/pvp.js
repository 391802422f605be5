'use strict';

// The town's defense, duels, revenges, the challenge ladder and the rankings. The players met
// here come from fixtures/pvp.json (read from the default fixtures folder, as groups.json is).
//   Defense: "setTownDefense" stores the arrangement in the town's defensePositions and
//   defenseBoosters; the town's unit counts stay the town's.
//   Duels: the opponent is one of a small list, drawn on in turn by a change paid with
//   con.game.duelChangeCoins or with one of the user's changeOpponentToken.
//   Revenges: one battle whose revenge window is open (for openHours more) and one whose window
//   has ended.
//   Battles on sectors 500 (the duel), 501 (a revenge, "originalBattleID") and 1000 + level (the
//   challenge) are computed as the sector battles are, against those defenders. A won challenge
//   level adds its rank points when the battle is reported; the next level raises challengeLevel,
//   and passing a threshold of con.challengeRanks pushes "challengeRankUpEvent" with the report.
//   Rankings: the same players by type, from the top or around the player ("showPlayerRange"),
//   the hall of fame for one of three months, the happening's for the running happening.

const fs = require('node:fs');
const path = require('node:path');
const battle = require('./battle');

const PVP_FILE = path.join(__dirname, '..', 'fixtures', 'pvp.json');
const DUEL_SECTOR_ID = 500;
const REVENGE_SECTOR_ID = 501;
const CHALLENGE_SECTOR_START = 1000;
const TOP_ROWS = 10;
const RANGE_ROWS = 5;
const USER_TYPES = ['battle', 'challenge', 'town'];
const HOF_TYPES = ['hof', 'groupHof'];
const MONTHS = 3;

function fixture() {
  return JSON.parse(fs.readFileSync(PVP_FILE, 'utf8'));
}

function stateOf(world) {
  return world.domain('pvp', () => ({ fixture: fixture(), duelIndex: 0 }));
}

function error(msg) {
  return { result: { status: 'error', msg } };
}

// GET answers that change with the run: expired at once, so that the client asks again.
function fresh(result) {
  return { result: { status: 'ok', ...result }, maxAgeMs: 0 };
}

// params {units, positions, boosters}: defense types on slot numbers of con.defensePositions,
// boosters the types of con.boosterItems (null for none).
function setTownDefense({ fields, world, log }) {
  let params;
  try {
    params = JSON.parse(fields.params);
  } catch {
    params = null;
  }
  if (params === null || typeof params !== 'object' || Array.isArray(params)) {
    log.warn(`setTownDefense: unreadable params ${JSON.stringify(fields.params)}`);
    return error('bad params');
  }
  const con = world.model('con');
  const slots = new Set((con?.defensePositions ?? []).map((slot) => slot.position));
  const positions = params.positions ?? {};
  const units = params.units ?? {};
  if (typeof positions !== 'object' || Array.isArray(positions)) return error('bad positions');
  for (const [type, slot] of Object.entries(positions)) {
    if (!battle.DEFENSE_UNITS.includes(type) || !slots.has(slot) || !Number.isInteger(units[type]) || units[type] < 0)
      return error(`bad position of ${type}`);
  }
  const taken = Object.values(positions);
  if (new Set(taken).size !== taken.length) return error('two types on one slot');
  const boosters = params.boosters ?? [];
  if (!Array.isArray(boosters) || boosters.some((type) => !Object.hasOwn(con?.boosterItems ?? {}, type)))
    return error('bad boosters');
  // The stored arrangement is replaced, not merged: a patch would keep the types taken off.
  const town = world.model('town');
  town.defensePositions = positions;
  town.defenseBoosters = boosters;
  town.version = (town.version ?? 0) + 1;
  const stored = world.setModel('town', town);
  return { models: { town: stored }, result: { status: 'ok', battleID: 0, sectorID: 0, winner: 'none' } };
}

function currentDuel(world) {
  const state = stateOf(world);
  const opponents = state.fixture.duelOpponents;
  return structuredClone(opponents[state.duelIndex % opponents.length]);
}

function getDuelOpponent({ world }) {
  return fresh({ duel: currentDuel(world) });
}

function nextDuel(world, userPatch) {
  const user = world.patchModel('user', userPatch);
  stateOf(world).duelIndex += 1;
  return { models: { user }, result: { status: 'ok', duel: currentDuel(world) } };
}

function changeDuelOpponent({ world }) {
  const price = Number(world.model('con')?.game?.duelChangeCoins ?? 0);
  const coins = Number(world.model('user')?.coin ?? 0);
  if (coins < price) return error('not enough coins');
  return nextDuel(world, { coin: coins - price });
}

function changeDuelOpponentWithToken({ world }) {
  const tokens = Number(world.model('user')?.changeOpponentToken ?? 0);
  if (tokens <= 0) return error('no free change left');
  return nextDuel(world, { changeOpponentToken: tokens - 1 });
}

function revenges(world) {
  const at = battle.now(world);
  return stateOf(world).fixture.revenges.map(({ openHours, ...revenge }) => ({
    ...structuredClone(revenge),
    dtRevengeEnd: new Date(at + openHours * 3600_000).toISOString(),
  }));
}

function getPossibleRevenges({ world }) {
  const rows = revenges(world).map((r) => ({
    battleID: r.battleID, dtRevengeEnd: r.dtRevengeEnd, role: r.role, result: r.result, isGroupWar: r.isGroupWar,
    opponent: r.opponent, revengeID: 0,
  }));
  return fresh({ battles: rows });
}

function revengeOf(world, battleID) {
  return revenges(world).find((r) => r.battleID === battleID);
}

function getRevengeOpponent({ fields, world }) {
  const revenge = revengeOf(world, Number.parseInt(fields.battleID, 10));
  if (!revenge) return error('no revenge for that battle');
  const { battleID, opponent, units, positions, wares, skin } = revenge;
  return fresh({ revenge: { battleID, opponent, units, positions, wares, skin } });
}

// The level's army: count by defense type, the largest on the best cover (effectValue, then the
// higher slot number), ties of counts by type name.
function challengeDefenders(con, level) {
  const counts = con?.challengeUnits?.[level - 1] ?? [];
  const units = {};
  battle.DEFENSE_UNITS.forEach((type, i) => {
    if ((counts[i] ?? 0) > 0) units[type] = counts[i];
  });
  const types = Object.keys(units).sort((a, b) => units[b] - units[a] || (a < b ? -1 : a > b ? 1 : 0));
  const slots = [...(con?.defensePositions ?? [])].sort((a, b) => b.effectValue - a.effectValue || b.position - a.position);
  const positions = {};
  types.forEach((type, k) => {
    if (k < slots.length) positions[type] = slots[k].position;
  });
  return { units, positions };
}

function challengeRankOf(con, points) {
  const thresholds = con?.challengeRanks ?? [];
  let rank = 0;
  while (rank < thresholds.length && points >= thresholds[rank]) rank += 1;
  return rank;
}

function settleChallenge(level) {
  return (world, won) => {
    if (!won) return [];
    const con = world.model('con');
    const user = world.model('user');
    const points = Number(user.challengeRankPoints ?? 0) + Number(con?.challengeRankPoints?.[level - 1] ?? 0);
    const rank = challengeRankOf(con, points);
    const before = Number(user.challengeRank ?? 0);
    world.patchModel('user', {
      challengeLevel: Math.max(Number(user.challengeLevel ?? 0), level),
      challengeRankPoints: points,
      challengeRank: Math.max(before, rank),
    });
    return rank > before ? [{ $type: 'challengeRankUpEvent', newRank: rank }] : [];
  };
}

function startBattle(context) {
  const params = battle.readParams(context);
  if (!params) return error('bad params');
  const { world } = context;
  if (params.sectorID === DUEL_SECTOR_ID) {
    const duel = currentDuel(world);
    if (params.defenderUserID !== duel.opponent.userID) return error('not the duel opponent');
    return battle.stageBattle(context, params, { ...duel, profile: duel.opponent });
  }
  if (params.sectorID === REVENGE_SECTOR_ID) {
    const revenge = revengeOf(world, params.originalBattleID);
    if (!revenge || Date.parse(revenge.dtRevengeEnd) <= battle.now(world)) return error('no revenge for that battle');
    return battle.stageBattle(context, params, { ...revenge, profile: revenge.opponent });
  }
  if (params.sectorID >= CHALLENGE_SECTOR_START) {
    const con = world.model('con');
    const level = params.sectorID - CHALLENGE_SECTOR_START;
    const open = Math.min(Number(world.model('user')?.challengeLevel ?? 0) + 1, con?.challengeUnits?.length ?? 0);
    if (level < 1 || level > open) return error('level not open');
    return battle.stageBattle(context, params, { ...challengeDefenders(con, level), onSettle: settleChallenge(level) });
  }
  return battle.handlers.startBattle(context);
}

// The player's own row and the others, best first, scored by `score(player, index)`.
function rankedUsers(world, score, ownScore) {
  const user = world.model('user');
  const rows = stateOf(world).fixture.rankingPlayers.map((p, i) => ({ ...p, score: score(p, i) }));
  const own = { userID: user.userID, name: user.name, image: user.image ?? '', rank: user.rank ?? 0,
    challengeRank: user.challengeRank ?? 0, score: ownScore ?? score(null, -1) };
  rows.push(own);
  rows.sort((a, b) => b.score - a.score || a.userID - b.userID);
  return rows.map((row, i) => ({ $type: 'userRank', ...row, position: i + 1 }));
}

function userScore(type, salt) {
  const weight = { battle: 900, challenge: 40, town: 1300, hof: 700, happening: 60 }[type] ?? 100;
  return (player, index) => {
    if (player === null) return weight * 4 + salt;
    return weight * (14 - index) + ((index * 37 + salt * 11) % weight);
  };
}

function rankedGroups(world, score) {
  const groups = JSON.parse(fs.readFileSync(path.join(__dirname, '..', 'fixtures', 'groups.json'), 'utf8')).groups;
  const own = world.model('group');
  const all = groups.map((g, i) => ({ $type: 'groupRank', name: g.name, image: g.image, groupID: g.groupID, tag: g.tag,
    bossName: g.bossName, numMembers: g.numMembers, score: score(i) }));
  if (own?.groupID > 0)
    all.push({ $type: 'groupRank', name: own.name, image: own.image, groupID: own.groupID, tag: own.tag, bossName: own.bossName,
      numMembers: own.numMembers, score: score(-1) });
  all.sort((a, b) => b.score - a.score || a.groupID - b.groupID);
  return all.map((row, i) => ({ ...row, position: i + 1 }));
}

// The page of rows: from the top, or around the player's row.
function page(rows, own, myRange) {
  if (!myRange || !own) return rows.slice(0, TOP_ROWS);
  const at = rows.indexOf(own);
  const from = Math.max(0, at - Math.floor(RANGE_ROWS / 2));
  return rows.slice(from, from + RANGE_ROWS);
}

function ownGroupRow(world, rows) {
  const own = world.model('group');
  if (own?.groupID > 0) return rows.find((row) => row.groupID === own.groupID);
  // No group: the group ranking's own row stands for none.
  return { $type: 'groupRank', name: '', image: '', groupID: 0, tag: '', bossName: '', numMembers: 0, position: 0, score: 0 };
}

function ranking(world, type, myRange, salt) {
  if (type === 'group' || type === 'groupHof') {
    const rows = rankedGroups(world, (i) => 5000 - i * 700 + salt * 13);
    const own = ownGroupRow(world, rows);
    return { rows, own, shown: page(rows, rows.includes(own) ? own : null, myRange) };
  }
  const user = world.model('user');
  const rows = rankedUsers(world, userScore(type, salt), type === 'challenge' ? Number(user.challengeRankPoints ?? 0) : undefined);
  const own = rows.find((row) => row.userID === user.userID);
  return { rows, own, shown: page(rows, own, myRange) };
}

function rangeFlag(fields) {
  return fields.showPlayerRange === '1';
}

function getRanking({ fields, world }) {
  const type = fields.type;
  if (![...USER_TYPES, 'group'].includes(type)) return error(`no ranking ${JSON.stringify(type)}`);
  const myRange = rangeFlag(fields);
  const { own, shown } = ranking(world, type, myRange, 0);
  return fresh({ type, showPlayerRange: myRange, ranking: shown, player: own, leaders: [] });
}

function monthLabels(world) {
  const at = new Date(battle.now(world));
  const labels = [];
  for (let back = 0; back < MONTHS; back++) {
    const month = new Date(Date.UTC(at.getUTCFullYear(), at.getUTCMonth() - back, 1));
    labels.push(month.toLocaleString('en-US', { month: 'long', year: 'numeric', timeZone: 'UTC' }));
  }
  return labels;
}

function getRankingHof({ fields, world }) {
  const type = fields.type;
  const index = /^[0-9]+$/.test(String(fields.yearMonthIndex)) ? Number.parseInt(fields.yearMonthIndex, 10) : -1;
  if (!HOF_TYPES.includes(type)) return error(`no hall of fame ${JSON.stringify(type)}`);
  if (index < 0 || index >= MONTHS) return error('no such month');
  const myRange = rangeFlag(fields);
  const { rows, own, shown } = ranking(world, type, myRange, index + 1);
  return fresh({ type, showPlayerRange: myRange, yearMonthIndex: index, yearMonth: monthLabels(world), ranking: shown,
    player: own ?? null, leaders: rows.slice(0, 3) });
}

function getRankingHappening({ fields, world }) {
  const myRange = rangeFlag(fields);
  if (!world.model('all')?.happening)
    return fresh({ type: 'happening', showPlayerRange: myRange, ranking: [], player: null, leaders: [] });
  const { rows, own, shown } = ranking(world, 'happening', myRange, 0);
  return fresh({ type: 'happening', showPlayerRange: myRange, ranking: shown, player: own, leaders: rows.slice(0, 3) });
}

function getChallengeOverview({ world }) {
  const { rows, own } = ranking(world, 'challenge', false, 0);
  return fresh({ topPlayersRanking: rows.slice(0, 3), myRangeRanking: page(rows, own, true) });
}

module.exports = {
  setTownDefense, getDuelOpponent, changeDuelOpponent, changeDuelOpponentWithToken, getPossibleRevenges, getRevengeOpponent,
  startBattle, getRanking, getRankingHof, getRankingHappening, getChallengeOverview,
};
