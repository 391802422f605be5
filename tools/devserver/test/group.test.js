'use strict';
const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { decodeBody } = require('../testkit/harness');
const { standInForSuite } = require('./standin');

// Each suite has a stand-in of its own: the requests change its world.
describe('the own group', () => {
  const standIn = standInForSuite();
  const request = async (fields, options) => decodeBody(await standIn.client.request(fields, options));

  it('takes the applicant in, changes ranks and lets members go, answering with the changed group', async () => {
    let body = await request({ action: 'addMember', userID: '1010' });
    assert.equal(body.result.status, 'ok');
    assert.deepEqual(body.group.applicants, []);
    assert.equal(body.group.members['1010'].groupRank, 3);
    assert.equal(body.group.numMembers, 4);
    body = await request({ action: 'changeMemberRank', userID: '1010', newRank: '2' });
    assert.equal(body.group.members['1010'].groupRank, 2);
    body = await request({ action: 'removeMember', userID: '1010' });
    assert.equal(body.group.members['1010'], undefined);
    assert.equal(body.group.numMembers, 3);
    body = await request({ action: 'rejectApplication', userID: '1010' });
    assert.equal(body.result.status, 'error', 'no such applicant any more');
    assert.equal(body.group, undefined);
  });

  it('sets the field modified, the searching flag as a boolean, and the registration for the war', async () => {
    let body = await request({ action: 'modifyGroup', field: 'tag', value: 'NEW' });
    assert.equal(body.group.tag, 'NEW');
    body = await request({ action: 'modifyGroup', field: 'searching', value: '0' });
    assert.equal(body.group.searching, false);
    assert.equal((await request({ action: 'modifyGroup', field: 'groupID', value: '1' })).result.status, 'error');
    body = await request({ action: 'registerForGroupWar' });
    assert.equal(body.group.groupWarRegistration.member.userID, 1001);
    assert.ok(Math.abs(Date.parse(body.group.groupWarRegistration.dt) - Date.now()) < 5000);
    body = await request({ action: 'unregisterFromGroupWar' });
    assert.equal(body.group.groupWarRegistration, undefined);
  });

  it('lists the groups whose name holds the term, expired at once, and knows the applications sent', async () => {
    const answer = await standIn.client.request({ action: 'searchGroups', name: ' OWL' }, { method: 'GET' });
    const body = decodeBody(answer);
    assert.deepEqual(body.result.groups.map((g) => g.groupID), [77, 91]);
    assert.equal(Date.parse(answer.headers.expires), Math.floor(Number(answer.headers['x-server-in']) / 1000) * 1000);
    assert.equal((await request({ action: 'addApplication', groupID: '87', message: 'Hi' })).result.status, 'ok');
    assert.equal((await request({ action: 'getGroup', groupID: '87' }, { method: 'GET' })).result.group.applying, true);
    await request({ action: 'cancelApplication', groupID: '87' });
    assert.equal((await request({ action: 'getGroup', groupID: '87' }, { method: 'GET' })).result.group.applying, false);
    assert.equal((await request({ action: 'getGroup', groupID: '12' }, { method: 'GET' })).result.status, 'error');
  });

  it('starts the war of ten sectors and ends it with the result before the group without war', async () => {
    const started = await standIn.server.control({ cmd: 'groupWar', phase: 'start' });
    assert.deepEqual(started.body.events, ['modelsEvent']);
    const [models] = await standIn.client.pushes.next();
    const war = models.group.groupWar;
    assert.deepEqual(war.sectors.map((s) => s.sectorID), [200, 201, 202, 203, 204, 205, 206, 207, 208, 209]);
    assert.equal(war.sectors.filter((s) => s.dtBattleEnd).length, 1);
    assert.deepEqual([...new Set(war.sectors.map((s) => s.owner.$type))], ['user', 'npc']);
    const wars = (await request({ action: 'getGroupWars' }, { method: 'GET' })).result.groupWars;
    assert.equal(wars[0].warID, war.warID);
    assert.equal(wars[0].dtEnd, undefined, 'the running war leads the history');
    const info = (await request({ action: 'getGroupWarInfo', warID: String(war.warID) }, { method: 'GET' })).result.warInfo;
    assert.ok(info.members.length > 0 && info.opponentMembers.length > 0);

    const ended = await standIn.server.control({ cmd: 'groupWar', phase: 'end' });
    assert.deepEqual(ended.body.events, ['groupWarEndEvent', 'modelsEvent']);
    const [end, after] = await standIn.client.pushes.next();
    assert.equal(end.groupWar.warID, war.warID);
    assert.ok(end.groupWar.dtEnd);
    assert.equal(after.group.groupWar, undefined);
    assert.equal((await standIn.server.control({ cmd: 'groupWar', phase: 'end' })).status, 400, 'no war runs any more');
  });

  it('lets the player leave, founding a group alone in it with every right', async () => {
    const left = await standIn.server.control({ cmd: 'playerWithoutGroup' });
    assert.deepEqual(left.body.events, ['modelsEvent']);
    const [models] = await standIn.client.pushes.next();
    assert.equal(models.group.groupID, 0);
    assert.equal(models.town.buildings.lawyer.level, 1);
    const body = await request({ action: 'createGroup', name: 'Early Birds', tag: 'EB', profileText: ' Up at dawn. ', image: '4.2.9' });
    assert.equal(body.group.name, 'Early Birds');
    assert.equal(body.group.profileText, ' Up at dawn. ');
    assert.equal(body.group.image, '4.2.9');
    assert.equal(body.group.userRights, 31);
    assert.deepEqual(Object.values(body.group.members).map((m) => [m.userID, m.groupRank]), [[1001, 1]]);
    assert.equal((await request({ action: 'deleteGroup' })).group.groupID, 0);
  });
});
