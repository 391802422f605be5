'use strict';
const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { decodeBody } = require('../testkit/harness');
const { standInForSuite } = require('./standin');

const HALLOWEEN = { bats: 2, batsNeeded: 5, pumpkins: 0, pumpkinsNeeded: 4, spiders: 3, spidersNeeded: 3 };

describe('seasonal claims', () => {
  const standIn = standInForSuite();
  const request = async (fields) => decodeBody(await standIn.client.request(fields));

  it('pays a token kind that has enough, lowers its count and refuses one that has not', async () => {
    await standIn.server.control({ cmd: 'patchModel', name: 'user', patch: { halloweenEvent: HALLOWEEN, xmasEvent: { stars: 4, starsNeeded: 10 } } });
    const paid = await request({ action: 'claimHalloweenReward', tokenType: 'spider' });
    assert.equal(paid.result.status, 'ok');
    assert.equal(paid.user.halloweenEvent.spiders, 0);
    assert.deepEqual(paid.events, [{ $type: 'halloweenRewardEvent', clazz: 'booster', type: 'medkit', num: 1 }]);
    for (const tokenType of ['spider', 'bat', 'ghost']) {
      const short = await request({ action: 'claimHalloweenReward', tokenType });
      assert.equal(short.result.status, 'error', tokenType);
      assert.equal(short.user, undefined);
    }
    assert.equal((await request({ action: 'claimXmasReward' })).result.status, 'error', 'four stars of ten');
    await standIn.server.control({ cmd: 'patchModel', name: 'user', patch: { xmasEvent: { stars: 12 } } });
    const present = await request({ action: 'claimXmasReward' });
    assert.equal(present.user.xmasEvent.stars, 2);
    assert.equal(present.events[0].$type, 'xmasRewardEvent');
  });
});

describe('avatar purchases', () => {
  const standIn = standInForSuite();
  const save = async (items, price) =>
    decodeBody(await standIn.client.request({ action: 'setAvatarItems', params: JSON.stringify({ items, price }) }));

  it('takes the exact price, wears the items, writes the avatar string and pays', async () => {
    assert.equal((await save([1, 2, 3, 4, 13], 0)).result.status, 'error', 'the pumpkin hat costs 45');
    assert.equal((await save([1, 2, 3, 4, 12], 60)).result.status, 'error', 'the Christmas shirt is sold out');
    assert.equal((await save([1, 2, 3], 0)).result.status, 'error', 'no lower body');
    const body = await save([1, 2, 3, 4, 13, 10], 45);
    assert.equal(body.result.status, 'ok', 'the third shirt is free');
    assert.equal(body.user.coin, 250 - 45);
    assert.equal(body.user.image, '1.1.2.0.3.4.13.0.0.1');
    assert.deepEqual(body.user.avatarItems, { 1: true, 2: true, 3: true, 4: true, 5: false, 7: false, 8: false, 13: true, 10: true });
    assert.equal((await save([1, 2, 3, 4, 5], 0)).result.status, 'ok', 'owned items cost nothing');
  });

  it('refuses a save the coins do not cover', async () => {
    await standIn.server.control({ cmd: 'patchModel', name: 'user', patch: { coin: 10 } });
    assert.deepEqual((await save([1, 2, 3, 4, 16], 40)).result.status, 'error', 'a female hat on a male body is still 40 coins');
  });
});

describe('quests, achievements, marks and friends', () => {
  const standIn = standInForSuite();
  const request = async (fields) => decodeBody(await standIn.client.request(fields));

  it('tracks a quest, claims only a completed one and marks what was seen', async () => {
    assert.equal((await request({ action: 'trackQuest', questID: '14' })).user.trackedQuestID, 14);
    assert.equal((await request({ action: 'trackQuest', questID: '99' })).result.status, 'error');
    assert.equal((await request({ action: 'claimQuestReward', questID: '10' })).result.status, 'error', 'one of three');
    const claimed = await request({ action: 'claimQuestReward', questID: '12' });
    assert.deepEqual(claimed.result.reward, { clazz: 'resource', type: 'money', amount: 2.5 });
    assert.ok(!claimed.user.quests.some((quest) => quest.questID === 12));
    assert.equal((await request({ action: 'markQuestsRead' })).user.numUnreadQuests, 0);
    assert.equal((await request({ action: 'markAchievementsRead' })).user.numUnreadAchievements, 0);
  });

  it('changes the name, the tutorial marks and the settings', async () => {
    assert.equal((await request({ action: 'modifyUser', field: 'name', value: 'Vera' })).user.name, 'Vera');
    assert.equal((await request({ action: 'modifyUser', field: 'name', value: 'V' })).result.status, 'error');
    assert.ok((await request({ action: 'modifyUser', field: 'tutorialComplete', value: 'shop' })).user.tutorial.includes('shop'));
    assert.ok(!(await request({ action: 'modifyUser', field: 'tutorialReset', value: 'shop' })).user.tutorial.includes('shop'));
    assert.equal((await request({ action: 'modifyUser', field: 'questTracking', value: '0' })).user.settings.questTracking, false);
    assert.equal((await request({ action: 'modifyUser', field: 'coin', value: '9999' })).result.status, 'error');
  });

  it('steps the friend status and answers with the profile', async () => {
    const accepted = await request({ action: 'addFriend', userID: '1004' });
    assert.equal(accepted.result.user.friendStatus, 'active', 'a pending request accepted');
    const asked = await request({ action: 'addFriend', userID: '1077' });
    assert.equal(asked.result.user.friendStatus, 'confirmed', 'a new request of ours');
    assert.equal((await request({ action: 'getUser', userID: '1077' })).result.user.friendStatus, 'confirmed');
    const removed = await request({ action: 'removeFriend', userID: '1002' });
    assert.equal(removed.result.user.friendStatus, 'none');
    assert.ok(!removed.user.friendList.some((friend) => friend.userID === 1002));
  });
});
