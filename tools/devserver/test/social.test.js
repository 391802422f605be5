'use strict';
const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { connect, decodeBody } = require('../testkit/harness');
const { standInForSuite } = require('./standin');

const get = (client, fields) => client.request(fields, { method: 'GET' });

describe('mail', () => {
  const standIn = standInForSuite();

  it('pages the player\'s threads by offset, leaving the ignored ones out unless asked, and expires the pages at once', async () => {
    const pages = [];
    for (const offset of ['0', '50', '100']) {
      const answer = await get(standIn.client, { action: 'getThreads', readAs: 'user', showIgnored: '0', offset });
      assert.equal(Date.parse(answer.headers.expires) <= Date.now(), true, 'a list that changes is never reused');
      pages.push(decodeBody(answer).result.threads);
    }
    assert.deepEqual(pages.map((p) => p.length), [50, 50, 12], '120 threads less the 8 ignored');
    assert.ok(pages.flat().every((t) => t.status !== 'ignored'));
    const all = decodeBody(await get(standIn.client, { action: 'getThreads', readAs: 'user', showIgnored: '1', offset: '100' }));
    assert.equal(all.result.threads.length, 20);
    const first = pages[0];
    assert.equal(first[0].writer.$type, 'admin');
    assert.ok(first.some((t) => t.writer.$type === 'group'), 'group-written threads');
    assert.deepEqual(new Set(first.map((t) => t.participants.length)), new Set([0, 1, 3]));
    const group = decodeBody(await get(standIn.client, { action: 'getThreads', readAs: 'group', showIgnored: '1', offset: '0' }));
    assert.equal(group.result.threads.length, 7);
  });

  it('keeps replies, ignoring and new threads for the run', async () => {
    const posts = decodeBody(await get(standIn.client, { action: 'getThread', threadID: '2', readAs: 'user' })).result.thread;
    const reply = decodeBody(await standIn.client.request({ action: 'sendReply', message: 'On my way.', replyAs: 'user', threadID: '2' }));
    assert.equal(reply.result.thread.length, posts.length + 1);
    assert.equal(reply.result.thread.at(-1).message, 'On my way.');
    assert.equal(reply.result.thread.at(-1).writer.userID, 1001);

    await standIn.client.request({ action: 'setIgnoreThread', threadID: '2', ignoreAs: 'user', ignoreThread: '1' });
    const hidden = decodeBody(await get(standIn.client, { action: 'getThreads', readAs: 'user', showIgnored: '0', offset: '0' }));
    assert.ok(!hidden.result.threads.some((t) => t.threadID === 2));

    const recipients = JSON.stringify([{ id: 1002, type: 'user' }, { id: 87, type: 'group' }]);
    const sent = decodeBody(await standIn.client.request({ action: 'sendMessage', message: 'Hi all', writeAs: 'user', recipients }));
    assert.equal(sent.result.status, 'ok');
    const [newest] = decodeBody(await get(standIn.client, { action: 'getThreads', readAs: 'user', showIgnored: '0', offset: '0' })).result.threads;
    assert.equal(newest.message, 'Hi all');
    assert.deepEqual(newest.participants.map((p) => p.$type), ['user', 'group']);
    const refused = decodeBody(await standIn.client.request({ action: 'sendMessage', message: 'x', writeAs: 'user', recipients: '[' }));
    assert.equal(refused.result.status, 'error');
  });

  it('suggests players and groups by name without the ones excluded', async () => {
    const suggest = async (name, excluded) =>
      decodeBody(await get(standIn.client, { action: 'getSuggestions', name, excluded: JSON.stringify(excluded) })).result.suggestions;
    const all = await suggest('ne', { user: [], group: [] });
    assert.deepEqual(all.map((s) => s.name), ['Neighbour', 'Lone Wolf', 'Nero', 'Nelly', 'Nest']);
    const fewer = await suggest('ne', { user: [1002], group: [95] });
    assert.deepEqual(fewer.map((s) => s.name), ['Lone Wolf', 'Nero', 'Nelly']);
  });
});

describe('friends and the player search', () => {
  const standIn = standInForSuite();

  it('finds players by name with their friend status, and friend requests move it', async () => {
    const search = async (name) => decodeBody(await get(standIn.client, { action: 'searchUsers', name })).result.users;
    const [wolf] = await search(' wolf');
    assert.deepEqual([wolf.name, wolf.friendStatus, wolf.group.tag], ['Lone Wolf', 'none', 'GW']);
    const added = decodeBody(await standIn.client.request({ action: 'addFriend', userID: '2001' }));
    assert.equal(added.result.user.friendStatus, 'confirmed', 'our request');
    assert.ok(added.user.friendList.some((f) => f.userID === 2001 && f.status === 'confirmed'));
    const accepted = decodeBody(await standIn.client.request({ action: 'addFriend', userID: '2002' }));
    assert.equal(accepted.result.user.friendStatus, 'active', 'their request accepted');
    const removed = decodeBody(await standIn.client.request({ action: 'removeFriend', userID: '2001' }));
    assert.equal(removed.result.user.friendStatus, 'none');
    assert.ok(!removed.user.friendList.some((f) => f.userID === 2001));
    const [again] = await search(' wolf');
    assert.deepEqual([again.friendStatus, again.group.tag], ['none', 'GW'], 'the player keeps the group');
    await standIn.client.request({ action: 'addFriend', userID: '2001' });
    assert.equal((await search(' wolf'))[0].group.tag, 'GW', 'a friend keeps the group too');
    const disabled = decodeBody(await standIn.client.request({ action: 'addFriend', userID: '2003' }));
    assert.equal(disabled.result.status, 'error');
  });
});

describe('chat and settings', () => {
  const standIn = standInForSuite();

  it('answers a chat message with its push and pushes a global one to the others in the room', async () => {
    const other = await connect(standIn.server.url);
    try {
      other.socket.emit('joinRoom', 'global');
      await get(other, { action: 'getNews' });
      const body = decodeBody(await standIn.client.request({ action: 'sendChatMessage', type: 'global', message: 'hello' }));
      const [event] = body.events;
      assert.equal(event.$type, 'chatMessageEvent');
      assert.deepEqual([event.message.chatType, event.message.message, event.message.writer.userID], ['global', 'hello', 1001]);
      const [pushed] = await other.pushes.next();
      assert.equal(pushed.message.messageID, event.message.messageID);
      const next = decodeBody(await standIn.client.request({ action: 'sendChatMessage', type: 'group', message: 'team' }));
      assert.equal(next.events[0].message.chatType, 'group');
      assert.equal(other.pushes.count(), 0, 'group messages stay out of the global room');
    } finally {
      other.close();
    }
  });

  it('switches a setting and answers with the player', async () => {
    const body = decodeBody(await standIn.client.request({ action: 'modifyUser', field: 'chat_global', value: '0' }));
    assert.equal(body.user.settings.chat_global, false);
  });
});

describe('news', () => {
  const standIn = standInForSuite();

  it('links its pictures at the stand-in\'s own address, which draws them', async () => {
    const { news } = decodeBody(await get(standIn.client, { action: 'getNews' })).result;
    const sources = [...news.message.matchAll(/src="([^"]+)"/g)].map((m) => m[1]);
    assert.equal(sources.length, 2);
    for (const source of sources) {
      assert.ok(source.startsWith(standIn.server.url), source);
      const answer = await fetch(source);
      assert.equal(answer.status, 200);
      const bytes = Buffer.from(await answer.arrayBuffer());
      assert.deepEqual([...bytes.subarray(1, 4)], [...Buffer.from('PNG')]);
    }
    assert.equal((await fetch(`${standIn.server.url}/news/other.png`)).status, 404);
  });
});
