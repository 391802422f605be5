'use strict';
// Chat, mail, friends, player search and news. The stand-in keeps no rules: the chat echoes what is
// sent, the mail is a made-up set of threads kept for the run, and the friends follow the requests.
// Answers of lists that change (threads, posts, suggestions, found players) expire at once, so the
// client asks again instead of reusing a cached page.

const PAGE_SIZE = 50;
const USER_THREADS = 120;
const FIXED = { maxAgeMs: 0 };

// Players and groups beside the fixture world's own, for the searches.
const EXTRA_PLAYERS = [
  { userID: 2001, name: 'Lone Wolf', rank: 5, image: '2.3.1.0.2.3.0.0.0.1', groupID: 87, groupRank: 1, friendStatus: 'none' },
  { userID: 2002, name: 'Nero', rank: 3, image: '1.2.2.0.3.1.0.0.0.1', friendStatus: 'pending' },
  { userID: 2003, name: 'Nelly', rank: 4, image: '2.4.1.0.1.2.0.0.0.1', groupID: 96, groupRank: 3, friendStatus: 'disabled' },
  { userID: 2004, name: 'Grey Fox', rank: 2, image: '1.3.1.0.2.2.0.0.0.1', groupID: 87, groupRank: 3, friendStatus: 'none' },
  { userID: 2005, name: 'Nightingale', rank: 6, image: '2.5.2.0.3.3.0.0.0.1', friendStatus: 'active' },
];
const EXTRA_GROUPS = [
  { groupID: 87, name: 'Grey Wolves', tag: 'GW', image: '2.4.9' },
  { groupID: 95, name: 'Nest', tag: 'NST', image: '1.7.3' },
  { groupID: 96, name: 'Tagless', tag: '', image: '4.2.1' },
];

const ADMIN = { $type: 'admin', name: 'The team' };

function groupProfile(group) {
  return { $type: 'group', name: group.name, image: group.image, groupID: group.groupID, tag: group.tag };
}

function playerOf(world) {
  const user = world.model('user') ?? {};
  return { $type: 'user', name: user.name ?? '', userID: user.userID ?? 0, rank: user.rank ?? 0, image: user.image ?? '' };
}

function groups(world) {
  const own = world.model('group');
  const list = [...EXTRA_GROUPS];
  if (own?.groupID > 0) list.unshift({ groupID: own.groupID, name: own.name, tag: own.tag, image: own.image });
  return list;
}

// Every player but the player himself: the friends, the group's members and applicants, and the
// extra ones; each with the friend status the run has given it.
function players(world) {
  const state = social(world);
  const user = world.model('user') ?? {};
  const group = world.model('group');
  const seen = new Map();
  const add = (p) => {
    if (p.userID === user.userID || seen.has(p.userID)) return;
    seen.set(p.userID, p);
  };
  for (const f of user.friendList ?? []) {
    add({ userID: f.userID, name: f.name, rank: f.rank, image: f.image, groupID: f.group?.groupID, groupRank: f.groupRank, friendStatus: f.status });
  }
  for (const m of Object.values(group?.members ?? {})) {
    add({ userID: m.userID, name: m.name, rank: m.rank, image: m.image, groupID: group.groupID, groupRank: m.groupRank, friendStatus: 'none' });
  }
  for (const a of group?.applicants ?? []) add({ userID: a.userID, name: a.name, rank: a.rank, image: a.image, friendStatus: 'none' });
  for (const p of EXTRA_PLAYERS) add(p);
  return [...seen.values()].map((p) => ({ ...p, friendStatus: state.friendStatus.get(p.userID) ?? p.friendStatus ?? 'none' }));
}

function userProfile(world, p) {
  const profile = { $type: 'userProfile', name: p.name, image: p.image ?? '', userID: p.userID, rank: p.rank ?? 0, friendStatus: p.friendStatus };
  const group = groups(world).find((g) => g.groupID === p.groupID);
  if (group) {
    profile.group = groupProfile(group);
    profile.groupRank = p.groupRank ?? 0;
  }
  return profile;
}

function social(world) {
  return world.domain('social', () => ({ chatIDs: { global: 5000, group: 7000 }, friendStatus: new Map(), mail: null }));
}

function mail(world) {
  const state = social(world);
  state.mail ??= makeThreads(world);
  return state.mail;
}

function minutesBefore(start, minutes) {
  return new Date(start - minutes * 60 * 1000).toISOString();
}

// 120 threads of the player's own mail and 7 of the group's: the administration's, group-written
// and ignored ones among them, newest first.
function makeThreads(world) {
  const player = playerOf(world);
  const others = players(world).map((p) => ({ $type: 'user', name: p.name, userID: p.userID, rank: p.rank ?? 0, image: p.image ?? '' }));
  const [wolves] = EXTRA_GROUPS;
  const own = groups(world)[0];
  const start = Date.parse('2026-05-28T20:00:00Z');
  const threads = [];
  const thread = (threadID, readAs, i, writer, userWriter, status, participants) => {
    const post = (text, who, member, minutes) => ({
      messageID: threadID * 10 + minutes, dt: minutesBefore(start, i * 90 - minutes), message: text, writer: who,
      ...(member ? { userWriter: member } : {}),
    });
    const reply = readAs === 'group' ? groupProfile(own) : player;
    const posts = writer.$type === 'admin'
      ? [post(`News from the team, number ${threadID}.`, writer, null, 0)]
      : [post(`Hello, this is thread ${threadID}. Who is in for the next war?`, writer, userWriter, 0),
        post('Count me in.', reply, readAs === 'group' ? player : null, 5),
        post('Great, see you on Friday!', writer, userWriter, 9)];
    threads.push({ threadID, readAs, status, participants, posts });
  };
  for (let i = 1; i <= USER_THREADS; i++) {
    const other = others[i % others.length];
    const status = i % 15 === 0 ? 'ignored' : i % 3 === 0 ? 'read' : 'unread';
    let writer = other;
    let member = null;
    if (i === 1) writer = ADMIN;
    else if (i % 10 === 0) {
      writer = groupProfile(wolves);
      member = other;
    }
    const participants = i === 1 || i % 4 === 0 ? [] : i % 4 === 1 ? [other] : [other, player, others[(i + 1) % others.length]];
    thread(i, 'user', i, writer, member, status, participants);
  }
  for (let i = 1; i <= 7; i++) {
    const other = others[i % others.length];
    const writer = i === 1 ? ADMIN : i % 2 === 0 ? groupProfile(own) : other;
    thread(500 + i, 'group', i, writer, i % 2 === 0 ? player : null, i === 5 ? 'ignored' : 'unread', [groupProfile(own), other]);
  }
  return threads;
}

function summary(thread) {
  const last = thread.posts[thread.posts.length - 1];
  return {
    threadID: thread.threadID, dt: last.dt, messageID: last.messageID, message: last.message, status: thread.status,
    writer: last.writer, participants: thread.participants,
  };
}

function findThread(world, fields) {
  const id = Number.parseInt(fields.threadID, 10);
  return mail(world).find((t) => t.threadID === id);
}

function error(log, action, why) {
  log.warn(`${action}: ${why}`);
  return { result: { status: 'error', msg: why } };
}

function getThreads({ fields, world }) {
  const offset = Math.max(0, Number.parseInt(fields.offset, 10) || 0);
  const showIgnored = fields.showIgnored === '1';
  const list = mail(world).filter((t) => t.readAs === fields.readAs && (showIgnored || t.status !== 'ignored'));
  return { result: { status: 'ok', threads: list.slice(offset, offset + PAGE_SIZE).map(summary) }, ...FIXED };
}

function getThread({ fields, world, log }) {
  const thread = findThread(world, fields);
  if (!thread) return error(log, 'getThread', `no thread ${JSON.stringify(fields.threadID)}`);
  if (thread.status === 'unread') thread.status = 'read';
  return { result: { status: 'ok', thread: thread.posts }, ...FIXED };
}

function sendReply({ fields, world, log }) {
  const thread = findThread(world, fields);
  if (!thread) return error(log, 'sendReply', `no thread ${JSON.stringify(fields.threadID)}`);
  if (typeof fields.message !== 'string' || fields.message === '') return error(log, 'sendReply', 'an empty reply');
  const player = playerOf(world);
  const writer = fields.replyAs === 'group' ? groupProfile(groups(world)[0]) : player;
  thread.posts.push({
    messageID: Math.max(...thread.posts.map((p) => p.messageID)) + 1, dt: new Date().toISOString(), message: fields.message, writer,
    ...(fields.replyAs === 'group' ? { userWriter: player } : {}),
  });
  thread.status = 'read';
  return { result: { status: 'ok', thread: thread.posts } };
}

function setIgnoreThread({ fields, world, log }) {
  const thread = findThread(world, fields);
  if (!thread) return error(log, 'setIgnoreThread', `no thread ${JSON.stringify(fields.threadID)}`);
  thread.status = fields.ignoreThread === '1' ? 'ignored' : 'read';
  return { result: { status: 'ok' } };
}

function parseJson(text) {
  try {
    return JSON.parse(text);
  } catch {
    return undefined;
  }
}

function sendMessage({ fields, world, log }) {
  const recipients = parseJson(fields.recipients);
  if (!Array.isArray(recipients) || recipients.length === 0 || recipients.length > 20) {
    return error(log, 'sendMessage', 'recipients must be a list of 1 to 20');
  }
  if (typeof fields.message !== 'string' || fields.message.trim() === '') return error(log, 'sendMessage', 'an empty message');
  const everyone = players(world);
  const participants = [];
  for (const r of recipients) {
    const player = r?.type === 'user' && everyone.find((p) => p.userID === r.id);
    const group = r?.type === 'group' && groups(world).find((g) => g.groupID === r.id);
    if (player) participants.push({ $type: 'user', name: player.name, userID: player.userID, rank: player.rank ?? 0, image: player.image ?? '' });
    else if (group) participants.push(groupProfile(group));
    else return error(log, 'sendMessage', `no recipient ${JSON.stringify(r)}`);
  }
  const threads = mail(world);
  const threadID = Math.max(...threads.map((t) => t.threadID)) + 1;
  const readAs = fields.writeAs === 'group' ? 'group' : 'user';
  const writer = readAs === 'group' ? groupProfile(groups(world)[0]) : playerOf(world);
  threads.unshift({
    threadID, readAs, status: 'read', participants,
    posts: [{ messageID: threadID * 10, dt: new Date().toISOString(), message: fields.message, writer }],
  });
  return { result: { status: 'ok' } };
}

function matches(name, term) {
  return term !== '' && String(name).toLowerCase().includes(term.toLowerCase());
}

function getSuggestions({ fields, world }) {
  const term = String(fields.name ?? '').trim();
  const excluded = parseJson(fields.excluded) ?? {};
  const skipUsers = new Set(Array.isArray(excluded.user) ? excluded.user : []);
  const skipGroups = new Set(Array.isArray(excluded.group) ? excluded.group : []);
  const suggestions = [
    ...players(world).filter((p) => matches(p.name, term) && !skipUsers.has(p.userID))
      .map((p) => ({ $type: 'user', name: p.name, userID: p.userID, rank: p.rank ?? 0, image: p.image ?? '' })),
    ...groups(world).filter((g) => matches(g.name, term) && !skipGroups.has(g.groupID)).map(groupProfile),
  ];
  return { result: { status: 'ok', suggestions: suggestions.slice(0, 10) }, ...FIXED };
}

function searchUsers({ fields, world }) {
  const term = String(fields.name ?? '').trim();
  const users = players(world).filter((p) => matches(p.name, term)).map((p) => userProfile(world, p));
  return { result: { status: 'ok', users: users.slice(0, 20) }, ...FIXED };
}

// A friend's status as the pages show it: "confirmed" is our open request, "pending" theirs,
// "active" a friendship. Adding asks (none -> confirmed) or accepts (pending -> active); removing
// cancels, rejects or ends it. Disabled players take no requests. A player the stand-in does not
// know is made up from the id. The player's friend list follows.
const ADD_FRIEND = { none: 'confirmed', pending: 'active' };

function friendRequest(add) {
  return ({ fields, world, log }) => {
    const id = Number.parseInt(fields.userID, 10);
    const action = add ? 'addFriend' : 'removeFriend';
    if (!(id > 0) || id === world.model('user')?.userID) return error(log, action, `no player ${JSON.stringify(fields.userID)}`);
    const player = players(world).find((p) => p.userID === id) ?? { userID: id, name: `Player ${id}`, rank: 1, friendStatus: 'none' };
    if (player.friendStatus === 'disabled') return error(log, action, 'the player takes no friend requests');
    const status = !add ? 'none' : ADD_FRIEND[player.friendStatus] ?? player.friendStatus;
    social(world).friendStatus.set(id, status);
    const user = world.model('user');
    const friends = (user?.friendList ?? []).filter((f) => f.userID !== id);
    if (status !== 'none') {
      const group = groups(world).find((g) => g.groupID === player.groupID);
      friends.push({
        name: player.name, image: player.image ?? '', userID: id, rank: player.rank ?? 0,
        ...(group ? { group: groupProfile(group), groupRank: player.groupRank ?? 0 } : { groupRank: 0 }),
        online: false, status, iteration: 1,
      });
    }
    const models = { user: world.patchModel('user', { friendList: friends }) };
    return { models, result: { status: 'ok', user: userProfile(world, { ...player, friendStatus: status }) } };
  };
}

// The news: every element the client reads, its pictures at the stand-in's own address.
function getNews({ link }) {
  const base = `http://${link.host ?? '127.0.0.1'}`;
  const message = [
    '<p>Snow has reached the map. <strong>Every town</strong> gets a <em>winter</em> look until the new year.</p>',
    '<!-- the team\'s note: not shown --><script>alert(1)</script>',
    `<a href="https://example.org/winter"><img src="${base}/news/winter.png" width="2000" height="750"></a>`,
    '<p>What is new:</p>',
    '<ul><li>Snowy decorations</li><li><span style="color: #C35F5F;">Hot whisky</span> in every tavern</li></ul>',
    '<ol><li>Build a snowman</li><li>Win the snowball war</li></ol>',
    `<img src="${base}/news/banner.png">`,
    '<p><span style="font-size: large;">See you in the snow!</span><br>&lt;b&gt;The team&lt;/b&gt;</p>',
  ].join('\n');
  return { result: { status: 'ok', news: { title: 'Winter update', message, dt: '2026-05-20T08:00:00.000Z' } } };
}

// The message comes back as the server's chat push: in the answer's events for the sender, and
// pushed to everyone else in the global room.
function sendChatMessage({ fields, world, log, pushToRoom }) {
  const channel = fields.type;
  if (channel !== 'global' && channel !== 'group') return error(log, 'sendChatMessage', `no channel ${JSON.stringify(channel)}`);
  if (typeof fields.message !== 'string' || fields.message.trim() === '') return error(log, 'sendChatMessage', 'an empty message');
  const ids = social(world).chatIDs;
  ids[channel] += 1;
  const event = {
    $type: 'chatMessageEvent',
    message: { chatType: channel, messageID: ids[channel], dt: new Date().toISOString(), message: fields.message, writer: playerOf(world) },
  };
  if (channel === 'global') pushToRoom('global', [event]);
  return { events: [event], result: { status: 'ok' } };
}

module.exports = {
  sendChatMessage,
  getThreads,
  getThread,
  sendReply,
  setIgnoreThread,
  sendMessage,
  getSuggestions,
  searchUsers,
  addFriend: friendRequest(true),
  removeFriend: friendRequest(false),
  getNews,
};
