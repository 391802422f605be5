'use strict';

// The player's profile, avatar, achievements, quests, tutorial marks, friends and the seasonal
// rewards. The stand-in keeps no rules beyond what a claim or a purchase must check: a claim needs
// its tokens, stars or a completed quest, a purchase the exact price and the coins for it. Every
// change answers with the changed user model and, for the rewards, the server's reward event.

const ok = (extra = {}) => ({ status: 'ok', ...extra });
const refused = (msg) => ({ result: { status: 'error', msg } });

function user(world) {
  return world.model('user') ?? {};
}

function intField(fields, name) {
  const text = String(fields[name] ?? '');
  return /^-?[0-9]+$/.test(text) ? Number.parseInt(text, 10) : null;
}

// Tokens by kind, with the reward each kind's claim pays.
const HALLOWEEN_TOKENS = {
  spider: { count: 'spiders', needed: 'spidersNeeded', reward: { clazz: 'booster', type: 'medkit', num: 1 } },
  bat: { count: 'bats', needed: 'batsNeeded', reward: { clazz: 'duration', type: 'pvpProtection', num: 1 } },
  pumpkin: { count: 'pumpkins', needed: 'pumpkinsNeeded', reward: { clazz: 'avatar', type: '13', num: 1 } },
};

function claimHalloweenReward({ fields, world, log }) {
  const kind = HALLOWEEN_TOKENS[fields.tokenType];
  const record = user(world).halloweenEvent;
  if (kind === undefined) return refused(`unknown token type ${JSON.stringify(fields.tokenType)}`);
  if (!record || Number(record[kind.count] ?? 0) < Number(record[kind.needed] ?? 0) || record[kind.needed] === undefined) {
    log.warn(`${fields.action}: too few ${kind.count}`);
    return refused('not enough tokens');
  }
  const patch = { halloweenEvent: { [kind.count]: Number(record[kind.count]) - Number(record[kind.needed]) } };
  if (kind.reward.clazz === 'avatar') patch.avatarItems = { [kind.reward.type]: false };
  return {
    models: { user: world.patchModel('user', patch) },
    events: [{ $type: 'halloweenRewardEvent', ...kind.reward }],
    result: ok(),
  };
}

function claimXmasReward({ world, log, fields }) {
  const record = user(world).xmasEvent;
  if (!record || Number(record.stars ?? 0) < Number(record.starsNeeded ?? 0) || record.starsNeeded === undefined) {
    log.warn(`${fields.action}: too few stars`);
    return refused('not enough stars');
  }
  const stars = Number(record.stars) - Number(record.starsNeeded);
  return {
    models: { user: world.patchModel('user', { xmasEvent: { stars } }) },
    events: [{ $type: 'xmasRewardEvent', eventType: 'xmas', clazz: 'booster', type: 'medkit', num: 2 }],
    result: ok(),
  };
}

// What the player pays for an item now: nothing for an owned one; a permanent shirt or hair is
// free while fewer than three of its slot are owned; otherwise its price. Null: not for sale.
function userPrice(item, owned, catalogue, now) {
  if (Object.hasOwn(owned, String(item.id))) return 0;
  if (item.price === -1) return null;
  if (item.dtStart && now < Date.parse(item.dtStart)) return null;
  if (item.dtEnd && now > Date.parse(item.dtEnd)) return null;
  if ((item.slot === 'shirt' || item.slot === 'hair') && !item.dtStart && !item.dtEnd) {
    const sameSlot = Object.keys(owned).filter((id) => catalogue[id]?.slot === item.slot).length;
    if (sameSlot < 3) return 0;
  }
  return item.price;
}

// The avatar string: background, body, eye, scar, upper body, lower body, hat, gun, cigar, frame.
const IMAGE_SLOTS = ['avatar', 'eye', 'scar', 'upperBody', 'lowerBody', 'hat', 'gun', 'cigar'];

function setAvatarItems({ fields, world, log }) {
  let params;
  try {
    params = JSON.parse(String(fields.params ?? ''));
  } catch {
    return refused('params is no JSON');
  }
  const items = params?.items;
  if (!Array.isArray(items) || !items.every(Number.isInteger) || !Number.isInteger(params.price)) {
    return refused('params needs "items" (ids) and "price"');
  }
  const catalogue = world.model('con')?.avatarItems ?? {};
  const player = user(world);
  const owned = player.avatarItems ?? {};
  const now = Date.now();
  let price = 0;
  const bySlot = {};
  for (const id of items) {
    const item = catalogue[String(id)];
    if (item === undefined) return refused(`unknown avatar item ${id}`);
    if (bySlot[item.slot] !== undefined) return refused(`two items for the slot ${item.slot}`);
    bySlot[item.slot] = item;
    const cost = userPrice(item, owned, catalogue, now);
    if (cost === null) return refused(`avatar item ${id} is not for sale`);
    price += cost;
  }
  for (const slot of ['avatar', 'upperBody', 'lowerBody']) {
    if (bySlot[slot] === undefined) return refused(`no item for the slot ${slot}`);
  }
  if (price !== params.price) {
    log.warn(`${fields.action}: price ${params.price} instead of ${price}`);
    return refused('wrong price');
  }
  if (Number(player.coin ?? 0) < price) return refused('not enough coins');
  const avatarItems = Object.fromEntries(Object.keys(owned).map((id) => [id, false]));
  for (const id of items) avatarItems[String(id)] = true;
  const old = String(player.image ?? '').split('.');
  const image = [old[0] ?? '1', ...IMAGE_SLOTS.map((slot) => String(bySlot[slot]?.id ?? 0)), old[9] ?? '1'].join('.');
  const patch = { avatarItems, image, coin: Number(player.coin ?? 0) - price };
  return { models: { user: world.patchModel('user', patch) }, result: ok() };
}

function markAchievementsRead({ world }) {
  return { models: { user: world.patchModel('user', { numUnreadAchievements: 0 }) }, result: ok() };
}

function markQuestsRead({ world }) {
  const quests = (user(world).quests ?? []).map((quest) => ({ ...quest, isNew: false }));
  return { models: { user: world.patchModel('user', { numUnreadQuests: 0, quests }) }, result: ok() };
}

function questOf(world, fields) {
  const id = intField(fields, 'questID');
  return (user(world).quests ?? []).find((quest) => quest.questID === id);
}

function trackQuest({ fields, world }) {
  const quest = questOf(world, fields);
  if (quest === undefined) return refused('no such quest');
  return { models: { user: world.patchModel('user', { trackedQuestID: quest.questID }) }, result: ok() };
}

function claimQuestReward({ fields, world }) {
  const quest = questOf(world, fields);
  if (quest === undefined) return refused('no such quest');
  const done = (quest.objectives ?? []).every((objective) => Number(objective.progress) >= Number(objective.required));
  if (!done) return refused('the quest is not completed');
  const player = user(world);
  const reward = world.model('con')?.quests?.[String(quest.questID)]?.reward ?? { clazz: 'resource', type: 'money', amount: 0 };
  const patch = { quests: (player.quests ?? []).filter((q) => q.questID !== quest.questID) };
  if (player.trackedQuestID === quest.questID) patch.trackedQuestID = 0;
  return { models: { user: world.patchModel('user', patch) }, result: ok({ reward }) };
}

// "name", "tutorialComplete" and "tutorialReset" (a step name), or a setting with "1" or "0".
function modifyUser({ fields, world }) {
  const player = user(world);
  const { field, value } = fields;
  if (field === 'name') {
    const name = String(value ?? '').trim();
    if (name.length < 3 || name.length > 32) return refused('a name has 3 to 32 characters');
    return { models: { user: world.patchModel('user', { name }) }, result: ok() };
  }
  if (field === 'tutorialComplete' || field === 'tutorialReset') {
    const steps = (player.tutorial ?? []).filter((step) => step !== value);
    if (field === 'tutorialComplete') steps.push(String(value));
    return { models: { user: world.patchModel('user', { tutorial: steps }) }, result: ok() };
  }
  if (Object.hasOwn(player.settings ?? {}, field) && (value === '1' || value === '0')) {
    return { models: { user: world.patchModel('user', { settings: { [field]: value === '1' } }) }, result: ok() };
  }
  return refused(`cannot change ${JSON.stringify(field)}`);
}

// A friend-list entry as a profile with its friend status.
function profileOf(entry, status) {
  const { online, status: _status, ...profile } = entry;
  return { $type: 'userProfile', ...profile, friendStatus: status };
}

function getUser({ fields, world }) {
  const id = intField(fields, 'userID');
  const player = user(world);
  if (id === null || id <= 0) return refused('no such player');
  const entry = (player.friendList ?? []).find((friend) => friend.userID === id);
  if (entry === undefined) return { result: ok({ user: { $type: 'userProfile', userID: id, name: `Player ${id}`, rank: 1, friendStatus: 'none', iteration: 1 } }) };
  return { result: ok({ user: profileOf(entry, entry.status ?? 'none') }) };
}

module.exports = {
  claimHalloweenReward,
  claimXmasReward,
  setAvatarItems,
  markAchievementsRead,
  markQuestsRead,
  trackQuest,
  claimQuestReward,
  modifyUser,
  getUser,
};
