'use strict';
const assert = require('node:assert/strict');
const path = require('node:path');
const { it } = require('node:test');
const { World, MODEL_NAMES } = require('../lib/world');

// The fixture world must hold together as a real server's would: every name one model uses is
// defined where the client looks it up. Fixtures grow by hand, so this guards each addition.
it('fixture models refer only to what the rules and the other models define', () => {
  const world = new World(path.join(__dirname, '..', 'fixtures'));
  const { user, town, map, group, wares, con } = world.snapshot('en');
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
  ];
  for (const [what, names, table] of references) {
    for (const name of names) assert.ok(Object.hasOwn(table, String(name)), `${what}: ${name}`);
  }
  assert.ok(user.rank <= con.ranks.length && user.rankPoints >= (con.ranks[user.rank - 1] ?? 0), 'rank fits the rank points');
  assert.equal(group.numMembers, Object.keys(group.members).length);
});
