'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { it } = require('node:test');
const { World, MODEL_NAMES } = require('../lib/world');

const FIXTURES = path.join(__dirname, '..', 'fixtures');
const CLIENT_ROOT = path.join(__dirname, '..', '..', '..');
const CLIENT_DIRS = ['core', 'models', 'store', 'ui', 'map', 'progression', 'app'];

function clientSources(dir) {
  if (!fs.existsSync(dir)) return [];
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const full = path.join(dir, entry.name);
    if (entry.isDirectory()) return clientSources(full);
    return /\.(cpp|h)$/.test(entry.name) ? [full] : [];
  });
}

// The first argument of every text lookup of the client that names its key by literal: a lone
// literal or the branches of a condition. Keys put together at run time ("rank_" + rank) are
// left to the checks against the models they are built from.
function literalTextKeys() {
  const keys = new Set();
  const call = /(?:Localization::(?:Try)?Get|\bText)\(/g;
  for (const file of CLIENT_DIRS.flatMap((dir) => clientSources(path.join(CLIENT_ROOT, dir)))) {
    const source = fs.readFileSync(file, 'utf8');
    for (const match of source.matchAll(call)) {
      let depth = 0;
      let end = match.index + match[0].length;
      for (; end < source.length; ++end) {
        const c = source[end];
        if (c === '"') end = source.indexOf('"', end + 1);
        else if (c === '(' || c === '{') ++depth;
        else if ((c === ')' || c === '}') && depth-- === 0) break;
        else if (c === ',' && depth === 0) break;
      }
      const argument = source.slice(match.index + match[0].length, end);
      if (/[+(]/.test(argument)) continue;
      for (const literal of argument.matchAll(/"([^"\\]+)"/g)) keys.add(literal[1]);
    }
  }
  return keys;
}

// The fixture world must hold together as a real server's would: every name one model uses is
// defined where the client looks it up. Fixtures grow by hand, so this guards each addition.
it('fixture models refer only to what the rules and the other models define', () => {
  const world = new World(FIXTURES);
  const { user, town, map, group, wares, con } = world.snapshot('en');
  const payment = JSON.parse(fs.readFileSync(path.join(FIXTURES, 'payment.json'), 'utf8'));
  const bagTables = { booster: con.boosterItems, durationItem: con.durationItems, premiumItem: con.premiumItems };
  for (const name of MODEL_NAMES) {
    assert.ok(Number.isInteger(world.model(name)?.version), `${name} is there with a version`);
  }
  for (const lang of world.languages()) {
    assert.deepEqual(Object.keys(world.textsFor(lang).texts).sort(), Object.keys(world.textsFor('en').texts).sort(), `texts of ${lang}`);
  }
  // The user snapshot must not carry the members the client computes from other models.
  for (const computed of ['group', 'groupRank', 'groupID', 'groupImage', 'latestAchievements', 'friendStatus', 'townDecorations', 'builtBuildings']) {
    assert.ok(!(computed in user), `user carries no ${computed}`);
  }

  const references = [
    ['town building types', Object.keys(town.buildings), con.buildings],
    ['town unit types', Object.keys(town.units), con.units],
    ['running job types', Object.values(town.next).map((job) => (job.clazz === 'building' ? job.type : null)).filter(Boolean), town.buildings],
    ['wares buildings', Object.keys(wares.buildings), town.buildings],
    ['wares decoration positions', Object.keys(wares.decorations), Object.fromEntries(Object.values(con.townDecorations).map((d) => [d.position, d]))],
    ['transport outposts', Object.values(map.transports).map((t) => t.outpostID), con.outposts],
    ['transport storage buildings', Object.keys(map.transports), town.buildings],
    ['sector unit types', map.sectors.flatMap((s) => Object.keys(s.units)), con.units],
    ['user achievements', Object.keys(user.achievements), con.achievements],
    ['user quests', user.quests.map((q) => q.questID), con.quests],
    ['owned avatar items', Object.keys(user.avatarItems), con.avatarItems],
    ['avatar items worn', user.image.split('.').slice(1, 9).filter((id) => Number(id) > 0), con.avatarItems],
    ['owned decorations', Object.keys(user.townDecorationInventory), con.townDecorations],
    ['owned skins', Object.keys(user.skinItems), con.skinItems],
    ['owned boosters', Object.keys(user.boosterItems), con.boosterItems],
    ['the player among the members', [user.userID], group.members],
    ['store products', payment.products.map((p) => p.productID), Object.fromEntries(con.paymentItems.map((i) => [i.productID, i]))],
    ['bag classes', payment.products.flatMap((p) => p.products ?? []).map((b) => b.clazz), bagTables],
  ];
  for (const [what, names, table] of references) {
    for (const name of names) assert.ok(Object.hasOwn(table, String(name)), `${what}: ${name}`);
  }
  for (const bag of payment.products.flatMap((p) => p.products ?? [])) {
    assert.ok(Object.hasOwn(bagTables[bag.clazz], bag.type), `bag entry: ${bag.clazz} ${bag.type}`);
  }
  const profiles = [...user.friendList, ...Object.values(group.members), ...(group.applicants ?? [])];
  for (const profile of profiles) {
    assert.ok(profile.rank >= 0 && profile.rank <= con.ranks.length, `rank of ${profile.name} is in the rules`);
  }
  assert.ok(user.rank <= con.ranks.length && user.rankPoints >= (con.ranks[user.rank - 1] ?? 0), 'rank fits the rank points');
  assert.equal(group.numMembers, Object.keys(group.members).length);
});

it('text tables hold every key the client looks up for the fixture world', () => {
  const world = new World(FIXTURES);
  const { user, con } = world.snapshot('en');
  const literal = literalTextKeys();
  assert.ok(literal.has('errServerGeneral') && literal.has('acv.points.pl'), 'the lookups of the client are found');

  const built = [
    // Held in tables of the client rather than written into the lookup.
    'shortNum_thousand', 'shortNum_million', 'shortNum_billion', 'title.offense', 'title.defense',
    'on', 'off',
    ...Array.from({ length: con.ranks.length + 1 }, (_, rank) => `rank_${rank}`),
    ...Object.keys(user.settings).map((name) => `setting_${name}`),
    ...Object.keys(con.buildings).flatMap((type) => ['name', 'info', 'effect', 'effectGain'].map((s) => `building.${type}.${s}`)),
    ...Object.keys(con.units).map((type) => `units_${type}_name`),
    ...Object.keys(con.boosterItems).flatMap((type) => [`booster_${type}_title`, `booster_${type}_description`]),
    ...Object.keys(con.durationItems).map((type) => `shop_items_duration_title_${type}`),
    ...Object.keys(con.premiumItems).map((type) => `shop_items_premium_title_${type}`),
    ...Object.keys(con.achievements).flatMap((id) => [`acv_${id}_title`, `acv_${id}_text`]),
    ...Object.keys(con.quests).map((id) => `quest.${id}`),
    ...user.quests.flatMap((q) => q.objectives.map((o) => `questObjective.${o.objectiveID}`)),
    ...Object.keys(con.townDecorations).map((id) => `townDecoration_${id}_name`),
  ];
  for (const lang of world.languages()) {
    const { texts } = world.textsFor(lang);
    for (const key of [...literal, ...built]) assert.ok(Object.hasOwn(texts, key), `${lang}: "${key}"`);
  }
});
