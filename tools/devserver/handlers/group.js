'use strict';
const fs = require('node:fs');
const path = require('node:path');

// The groups and the group war. The stand-in keeps no rules beyond what the client needs to see
// its requests take effect: every change is made to the world's group model, and the answer
// carries it. Other groups, their wars and the running war come from fixtures/groups.json. The
// lists a change alters are answered as expired at once, so that the client asks again.

const GROUPS_FILE = path.join(__dirname, '..', 'fixtures', 'groups.json');
const NEW_GROUP_ID = 501;
const MEMBER_RANK = 3;
const ALL_RIGHTS = 31;

// What a run changed beyond the models: the player's applications, by group id.
const runState = new WeakMap();

function stateOf(world) {
  let state = runState.get(world);
  if (state === undefined) {
    state = { applying: new Set(), groups: JSON.parse(fs.readFileSync(GROUPS_FILE, 'utf8')) };
    runState.set(world, state);
  }
  return state;
}

function reset(world) {
  runState.delete(world);
}

const iso = (ms) => new Date(ms).toISOString();
const ok = (models) => ({ models, result: { status: 'ok' } });
const refused = (msg) => ({ result: { status: 'error', msg } });
// GET answers of lists that change: expired at once.
const fresh = (result) => ({ result: { status: 'ok', ...result }, maxAgeMs: 0 });

function ownGroup(world) {
  const group = world.model('group');
  return group && Number(group.groupID) > 0 ? group : null;
}

function playerProfile(world, groupRank) {
  const user = world.model('user') ?? {};
  return { name: user.name, image: user.image, userID: user.userID, rank: user.rank, groupRank };
}

function setGroup(world, group) {
  const previous = world.model('group');
  group.version = (Number.isInteger(previous?.version) ? previous.version : 0) + 1;
  return world.setModel('group', group);
}

function withoutGroup(world) {
  return setGroup(world, { groupID: 0 });
}

// The player founds a group of their own, alone in it with every right.
function createGroup({ fields, world }) {
  const user = world.model('user') ?? {};
  const member = {
    ...playerProfile(world, 1), online: true, applicant: false, dtJoin: iso(Date.now()),
    stats: { numWars: 0, numSectors: 0, numBest: 0, numDangerous: 0, numActive: 0, offensiveUnits: 0, defensiveUnits: 0 },
  };
  return ok({
    group: setGroup(world, {
      groupID: NEW_GROUP_ID, image: fields.image, name: fields.name, tag: fields.tag, bossName: user.name, numMembers: 1,
      rankPoints: 0, members: { [String(user.userID)]: member }, profileText: fields.profileText, motd: '', applying: false,
      searching: true, achievements: [], groupWarsTotal: 0, groupWarsWon: 0, level: 1, numUnreadMessages: 0, applicants: [],
      numUnreadApplications: 0, userRights: ALL_RIGHTS,
    }),
  });
}

const MODIFIABLE = new Set(['name', 'tag', 'profileText', 'motd', 'image', 'searching']);

function modifyGroup({ fields, world, log }) {
  const group = ownGroup(world);
  if (!group) return refused('no group');
  if (!MODIFIABLE.has(fields.field)) {
    log.warn(`modifyGroup: no field ${JSON.stringify(fields.field)}`);
    return refused('unknown field');
  }
  group[fields.field] = fields.field === 'searching' ? fields.value === '1' : fields.value;
  return ok({ group: setGroup(world, group) });
}

function leave({ world }) {
  return ok({ group: withoutGroup(world) });
}

// Changes one entry of the own group; `change` returns false when the entry is not there.
function changeGroup(world, change) {
  const group = ownGroup(world);
  if (!group || change(group) === false) return refused('no such member');
  group.numMembers = Object.keys(group.members ?? {}).length;
  return ok({ group: setGroup(world, group) });
}

function takeApplicant(group, userID) {
  const index = (group.applicants ?? []).findIndex((applicant) => String(applicant.userID) === String(userID));
  return index < 0 ? null : group.applicants.splice(index, 1)[0];
}

function addMember({ fields, world }) {
  return changeGroup(world, (group) => {
    const applicant = takeApplicant(group, fields.userID);
    if (!applicant) return false;
    const { message: _, ...profile } = applicant;
    group.members[String(applicant.userID)] = {
      ...profile, groupRank: MEMBER_RANK, online: false, applicant: false, dtJoin: iso(Date.now()),
      stats: { numWars: 0, numSectors: 0, numBest: 0, numDangerous: 0, numActive: 0, offensiveUnits: 0, defensiveUnits: 0 },
    };
    return true;
  });
}

function rejectApplication({ fields, world }) {
  return changeGroup(world, (group) => takeApplicant(group, fields.userID) !== null);
}

function changeMemberRank({ fields, world }) {
  return changeGroup(world, (group) => {
    const member = group.members?.[String(fields.userID)];
    const rank = Number.parseInt(fields.newRank, 10);
    if (!member || !(rank > 0)) return false;
    member.groupRank = rank;
    return true;
  });
}

function removeMember({ fields, world }) {
  return changeGroup(world, (group) => {
    if (!group.members?.[String(fields.userID)]) return false;
    delete group.members[String(fields.userID)];
    return true;
  });
}

function markApplicationsRead({ world }) {
  return changeGroup(world, (group) => {
    group.numUnreadApplications = 0;
  });
}

function registerForGroupWar({ world }) {
  return changeGroup(world, (group) => {
    group.groupWarRegistration = { member: { $type: 'user', ...playerProfile(world, 1) }, dt: iso(Date.now()) };
  });
}

function unregisterFromGroupWar({ world }) {
  return changeGroup(world, (group) => {
    delete group.groupWarRegistration;
  });
}

// Another group as its page shows it, with the player's application to it.
function profileOf(world, group) {
  const { score: _, ...profile } = structuredClone(group);
  profile.applying = stateOf(world).applying.has(group.groupID);
  return profile;
}

function searchGroups({ fields, world }) {
  const term = String(fields.name ?? '').trim().toLowerCase();
  const groups = [];
  const own = ownGroup(world);
  if (own) groups.push({ ...own, score: own.rankPoints * 100 });
  groups.push(...stateOf(world).groups.groups);
  return fresh({
    groups: groups
      .filter((group) => String(group.name).toLowerCase().includes(term))
      .map(({ groupID, name, image, tag, bossName, numMembers, score }) => (
        { $type: 'group', groupID, name, image, tag, bossName, numMembers, score })),
  });
}

function getGroup({ fields, world }) {
  const id = Number.parseInt(fields.groupID, 10);
  const group = stateOf(world).groups.groups.find((g) => g.groupID === id);
  return group ? fresh({ group: profileOf(world, group) }) : refused('no such group');
}

function application(applying) {
  return ({ fields, world }) => {
    const id = Number.parseInt(fields.groupID, 10);
    if (!stateOf(world).groups.groups.some((g) => g.groupID === id)) return refused('no such group');
    if (applying) stateOf(world).applying.add(id);
    else stateOf(world).applying.delete(id);
    return ok({});
  };
}

// The running war of the own group as the history and the details show it.
function runningWarInfo(world) {
  const war = ownGroup(world)?.groupWar;
  if (!war) return null;
  const fixture = stateOf(world).groups.runningWar;
  return {
    warID: war.warID, dtStart: war.dtStart, opponent: war.opponent, hofPoints: fixture.hofPoints,
    opponentHofPoints: fixture.opponentHofPoints, points: war.points, opponentPoints: war.opponentPoints,
    members: fixture.sectorOwners.filter((o) => o.group?.groupID === ownGroup(world).groupID)
      .map((profile, i) => ({ profile, points: 70 - 20 * i, killed: 30 - 10 * i, lost: 5, ops: 3 })),
    opponentMembers: fixture.sectorOwners.filter((o) => o.group?.groupID === war.opponent.groupID)
      .map((profile, i) => ({ profile, points: 50 - 20 * i, killed: 10, lost: 8, ops: 2 - i })),
  };
}

function getGroupWars({ world }) {
  const wars = stateOf(world).groups.wars.map(({ warID, opponent, dtStart, dtEnd, points, opponentPoints }) => (
    { warID, opponent, dtStart, dtEnd, points, opponentPoints }));
  const running = runningWarInfo(world);
  if (running) {
    const { warID, opponent, dtStart, points, opponentPoints } = running;
    wars.unshift({ warID, opponent, dtStart, points, opponentPoints });
  }
  return fresh({ groupWars: wars });
}

function getGroupWarInfo({ fields, world }) {
  const id = Number.parseInt(fields.warID, 10);
  const running = runningWarInfo(world);
  const info = running?.warID === id ? running : stateOf(world).groups.wars.find((war) => war.warID === id);
  return info ? fresh({ warInfo: info }) : refused('no such war');
}

// Control: the own group's war starts now (ten sectors 200 to 209, one with a battle running) or
// ends (the result pushed, then the group without its war). Yields the batch to push.
function groupWar(world, phase) {
  const group = ownGroup(world);
  if (!group) throw new RangeError('the player has no group');
  const fixture = stateOf(world).groups.runningWar;
  const now = Date.now();
  if (phase === 'start') {
    delete group.groupWarRegistration;
    group.groupWar = {
      warID: fixture.warID, dtStart: iso(now), opponent: fixture.opponent, points: fixture.points,
      opponentPoints: fixture.opponentPoints,
      sectors: fixture.sectorOwners.map((owner, index) => ({
        sectorID: 200 + index, owner, skin: 'default', points: 10 * (index + 1), units: fixture.units, positions: fixture.positions,
        dtConquer: iso(now - 60000 * (index + 1)),
        ...(index === fixture.battleOnSector ? { dtBattleEnd: iso(now + 1000 * fixture.battleSeconds) } : {}),
      })),
    };
    return [{ $type: 'modelsEvent', group: setGroup(world, group) }];
  }
  if (phase === 'end') {
    const info = runningWarInfo(world);
    if (!info) throw new RangeError('no war is running');
    info.dtEnd = iso(now);
    delete group.groupWar;
    group.groupWarsTotal = Number(group.groupWarsTotal ?? 0) + 1;
    if (info.points > info.opponentPoints) group.groupWarsWon = Number(group.groupWarsWon ?? 0) + 1;
    stateOf(world).groups.wars.unshift(info);
    return [{ $type: 'groupWarEndEvent', groupWar: info }, { $type: 'modelsEvent', group: setGroup(world, group) }];
  }
  throw new RangeError(`no group war phase ${JSON.stringify(phase)}`);
}

// Control: the player leaves the fixture group and has the lawyer, to found or join a group.
function playerWithoutGroup(world) {
  const town = world.model('town');
  if (town?.buildings?.lawyer) world.patchModel('town', { buildings: { lawyer: { level: 1 } } });
  return [{ $type: 'modelsEvent', group: withoutGroup(world), town: world.model('town') }];
}

module.exports = {
  handlers: {
    createGroup, modifyGroup, deleteGroup: leave, leaveGroup: leave, addMember, rejectApplication, changeMemberRank,
    removeMember, markApplicationsRead, registerForGroupWar, unregisterFromGroupWar, searchGroups, getGroup,
    addApplication: application(true), cancelApplication: application(false), getGroupWars, getGroupWarInfo,
  },
  groupWar,
  playerWithoutGroup,
  reset,
};
