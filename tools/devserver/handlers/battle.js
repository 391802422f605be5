'use strict';

// Battles. The stand-in keeps no game rules: "startBattle" stores a battle made by one fixed
// scheme from the units sent and the target sector's, so that the client has turns to play.
//   Up to six turns. In each, every stack with units left shoots the other side's first stack
//   with units left (rules-list order), killing half its own count rounded up, at most what the
//   target has; both sides shoot from the counts at the turn's start.
//   Rows are [shooter, target, kills]: "a" rows index the attacker's type in the battle units
//   (trooper ... specops) and the target in the defense units (trooper2 ... response); "d" rows
//   the other way round. The attacker wins when no defender is left.
// The battle runs 2.5 s per turn plus 10 s; until then "getBattleInfo" answers winner "none" and the
// sector is listed in the map's activeBattles. The first "refresh" after the end carries the
// battle's "battleReportEvent": the town loses the attacker's losses, a won sector is liberated.

const account = require('./account');

const BATTLE_UNITS = ['trooper', 'engineer', 'support', 'assault', 'recon', 'specops'];
const DEFENSE_UNITS = ['trooper2', 'gunner', 'support2', 'assault2', 'sniper', 'response'];
const MAX_TURNS = 6;
const SECONDS_PER_TURN = 2.5;
const SECONDS_AFTER = 10;
const FIRST_BATTLE_ID = 5001;

// The world's clock: a test may move it on (world.clock) instead of waiting for a battle's end.
function now(world) {
  return typeof world.clock === 'function' ? world.clock() : Date.now();
}

function battlesOf(world) {
  world.battles ??= { byID: new Map(), nextID: FIRST_BATTLE_ID };
  return world.battles;
}

function counts(object, types) {
  const result = {};
  for (const type of types) {
    const n = Number(object?.[type] ?? 0);
    if (Number.isInteger(n) && n > 0) result[type] = n;
  }
  return result;
}

function firstStanding(side, types) {
  return types.findIndex((type) => (side[type] ?? 0) > 0);
}

// The turns and the survivors of both sides.
function fight(attackerStart, defenderStart) {
  const attacker = { ...attackerStart };
  const defender = { ...defenderStart };
  const turns = [];
  for (let turn = 0; turn < MAX_TURNS; turn++) {
    const aTarget = firstStanding(defender, DEFENSE_UNITS);
    const dTarget = firstStanding(attacker, BATTLE_UNITS);
    if (aTarget < 0 || dTarget < 0) break;
    const a = [];
    const d = [];
    BATTLE_UNITS.forEach((type, index) => {
      const own = attacker[type] ?? 0;
      if (own > 0) a.push([index, aTarget, Math.min(Math.ceil(own / 2), defender[DEFENSE_UNITS[aTarget]])]);
    });
    DEFENSE_UNITS.forEach((type, index) => {
      const own = defender[type] ?? 0;
      if (own > 0) d.push([index, dTarget, Math.min(Math.ceil(own / 2), attacker[BATTLE_UNITS[dTarget]])]);
    });
    for (const [, target, kills] of a) defender[DEFENSE_UNITS[target]] = Math.max(0, defender[DEFENSE_UNITS[target]] - kills);
    for (const [, target, kills] of d) attacker[BATTLE_UNITS[target]] = Math.max(0, attacker[BATTLE_UNITS[target]] - kills);
    turns.push({ a, d });
  }
  const defenderLeft = DEFENSE_UNITS.some((type) => (defender[type] ?? 0) > 0);
  return { turns, attackerEnd: attacker, defenderEnd: defender, winner: defenderLeft ? 'defender' : 'attacker' };
}

function parseParams(text) {
  try {
    const params = JSON.parse(text);
    return params !== null && typeof params === 'object' ? params : null;
  } catch {
    return null;
  }
}

function findSector(map, sectorID) {
  for (const list of ['sectors', 'transportSectors', 'outpostSectors', 'bossSectors']) {
    const found = (map?.[list] ?? []).find((sector) => sector?.sectorID === sectorID);
    if (found) return found;
  }
  return null;
}

function profileOfPlayer(user) {
  return { $type: 'user', userID: user?.userID ?? 0, name: user?.name ?? '', rank: user?.rank ?? 0, image: user?.image ?? '' };
}

// What the client reads of a battle, with the winner it has so far.
function record(stored, now) {
  const ended = now >= stored.dtEnd;
  return { ...structuredClone(stored.result), winner: ended ? stored.winner : 'none' };
}

function startBattle({ fields, world, log }) {
  const params = parseParams(fields.params);
  if (!params || !Number.isInteger(params.sectorID)) {
    log.warn(`startBattle: unreadable params ${JSON.stringify(fields.params)}`);
    return { result: { status: 'error', msg: 'bad params' } };
  }
  const map = world.model('map');
  const sector = findSector(map, params.sectorID);
  const units = counts(params.units, BATTLE_UNITS);
  if (Object.keys(units).length === 0) return { result: { status: 'error', msg: 'no units' } };
  const defenderStart = counts(sector?.units, DEFENSE_UNITS);
  const outcome = fight(units, defenderStart);
  const battles = battlesOf(world);
  const battleID = battles.nextID++;
  const start = now(world);
  const dtEnd = start + 1000 * (SECONDS_PER_TURN * outcome.turns.length + SECONDS_AFTER);
  const user = world.model('user');
  const result = {
    status: 'ok', battleID, sectorID: params.sectorID, winner: 'none', revengeID: 0,
    attacker: profileOfPlayer(user),
    defender: { $type: 'npc', faction: 'mafia' },
    battle: {
      attacker: { startUnits: units, endUnits: outcome.attackerEnd, boosters: Array.isArray(params.boosters) ? params.boosters : [],
        positions: params.positions ?? {}, skin: 'default' },
      defender: { startUnits: defenderStart, endUnits: outcome.defenderEnd, boosters: [], positions: sector?.positions ?? {},
        skin: 'default' },
      medEvac: 0,
      loot: outcome.winner === 'attacker' ? { money: 120 } : {},
      rankPoints: outcome.winner === 'attacker' ? 5 : 0,
      turns: outcome.turns,
    },
    dtStart: new Date(start).toISOString(),
    dtEnd: new Date(dtEnd).toISOString(),
  };
  battles.byID.set(battleID, { result, winner: outcome.winner, dtEnd, reported: false });
  const patched = world.patchModel('map', { activeBattles: { [params.sectorID]: { sectorID: params.sectorID, battleID, dtEnd: result.dtEnd } } });
  return { models: { map: patched }, result: record(battles.byID.get(battleID), start) };
}

function getBattleInfo({ fields, world, tableEntry }) {
  const stored = battlesOf(world).byID.get(Number.parseInt(fields.battleID, 10));
  if (stored) return { result: record(stored, now(world)) };
  return { result: structuredClone(tableEntry?.result ?? { status: 'error', msg: 'unknown battle' }) };
}

// The battles whose end has passed and that were not reported yet, reported now.
function dueReports(world) {
  const at = now(world);
  const due = [];
  for (const stored of battlesOf(world).byID.values()) {
    if (stored.reported || at < stored.dtEnd) continue;
    stored.reported = true;
    due.push(stored);
  }
  return due;
}

function settle(world, stored) {
  const battle = stored.result;
  const town = world.model('town');
  const units = { ...(town?.units ?? {}) };
  for (const [type, start] of Object.entries(battle.battle.attacker.startUnits)) {
    const lost = start - (battle.battle.attacker.endUnits[type] ?? 0);
    units[type] = Math.max(0, (units[type] ?? 0) - lost);
  }
  world.patchModel('town', { units });
  const map = world.model('map');
  if (stored.winner === 'attacker') {
    for (const sector of map.sectors ?? []) if (sector.sectorID === battle.sectorID) sector.isLiberated = true;
  }
  delete map.activeBattles?.[battle.sectorID];
  map.version = (map.version ?? 0) + 1;
  world.setModel('map', map);
  const user = world.model('user');
  world.patchModel('user', { numUnreadBattles: (user?.numUnreadBattles ?? 0) + 1 });
}

function refresh(context) {
  const answer = account.refresh(context);
  const due = dueReports(context.world);
  if (due.length === 0) return answer;
  for (const stored of due) settle(context.world, stored);
  const events = due.map((stored) => ({ $type: 'battleReportEvent', battle: record(stored, now(context.world)) }));
  return { ...account.refresh(context), events };
}

// The battles started in this run, newest first, then the request table's samples.
function getBattles({ world, tableEntry }) {
  const user = world.model('user');
  const samples = structuredClone(tableEntry?.result?.battles ?? []);
  const at = now(world);
  const battles = [...battlesOf(world).byID.values()].reverse().map((stored) => {
    const battle = record(stored, at);
    const won = battle.winner === 'attacker';
    return {
      battleID: battle.battleID, sectorID: battle.sectorID, dtEnd: battle.dtEnd, role: 'attacker',
      result: battle.winner === 'none' ? 'none' : won ? 'win' : 'lose',
      opponent: battle.defender, revengeID: 0,
    };
  });
  return { result: { status: 'ok', battles: [...battles, ...samples] }, models: { user: user } };
}

function markBattlesRead({ world }) {
  return { models: { user: world.patchModel('user', { numUnreadBattles: 0 }) }, result: { status: 'ok' } };
}

// "type" and "charges" (how many of the booster's packs): the coins go, the packs' charges come.
function buyBoosterItem({ fields, world, log }) {
  const item = world.model('con')?.boosterItems?.[fields.type];
  const packs = Number.parseInt(fields.charges, 10);
  if (!item || !/^[0-9]+$/.test(String(fields.charges)) || packs <= 0) {
    log.warn(`buyBoosterItem: no booster ${JSON.stringify(fields.type)} x ${JSON.stringify(fields.charges)}`);
    return { result: { status: 'error', msg: 'no such booster' } };
  }
  const user = world.model('user');
  const price = packs * Number(item.coin ?? 0);
  if ((user?.coin ?? 0) < price) return { result: { status: 'error', msg: 'not enough coins' } };
  const held = Number(user?.boosterItems?.[fields.type] ?? 0);
  const patched = world.patchModel('user', {
    coin: user.coin - price,
    boosterItems: { [fields.type]: held + packs * Number(item.charges ?? 1) },
  });
  return { models: { user: patched }, result: { status: 'ok' } };
}

module.exports = { startBattle, getBattleInfo, refresh, getBattles, markBattlesRead, buyBoosterItem };
