// Writes the seed corpus of every fuzz target and the dictionary of wire names, from the fixture
// world and the request table of tools/devserver. Usage: node fuzz/seeds.js OUT_DIR
// OUT_DIR/<Target>/ gets one file per seed; OUT_DIR/wire.dict the dictionary.
'use strict';

const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const out = process.argv[2];
if (!out) {
  console.error('usage: node fuzz/seeds.js OUT_DIR');
  process.exit(2);
}
const fixtures = path.join(__dirname, '..', 'tools', 'devserver', 'fixtures');
const read = (name) => JSON.parse(fs.readFileSync(path.join(fixtures, name), 'utf8'));

const models = {};
for (const name of ['user', 'town', 'map', 'group', 'wares', 'all', 'con']) models[name] = read(`${name}.json`);
const i18n = read('i18n-en.json');
const events = read('events.json');
const requests = fs.readdirSync(path.join(fixtures, 'requests'))
  .filter((f) => f.endsWith('.json'))
  .flatMap((f) => read(path.join('requests', f)));

const seeds = {};
function seed(target, content) {
  (seeds[target] ||= []).push(Buffer.isBuffer(content) ? content : Buffer.from(content, 'utf8'));
}

const gzip = (text) => zlib.gzipSync(Buffer.from(text, 'utf8'));
function envelope(requestID, body, headers = { 'x-server-in': '1798268420810', 'x-server-out': '1798268420812' }) {
  const member = body === undefined ? {} : { response: gzip(JSON.stringify(body)).toString('base64') };
  return JSON.stringify({ requestID, statusCode: 200, headers, ...member });
}

// Answer bodies: every request's sample result, some with the models and events a real answer carries.
const bodies = requests.map((entry, i) => ({
  ...(i % 7 === 0 ? models : {}),
  events: i % 11 === 0 ? events.slice(0, 3) : [],
  result: entry.result,
}));
bodies.push({ ...models, i18n, events, result: { status: 'ok', token: 't', hasActivePin: false } });
bodies.push({ events: [], result: { status: 'error', msg: 'no' } });

bodies.forEach((body, i) => {
  seed('AnswerEnvelopeFuzz', envelope(i + 1, body, i % 3 === 0
    ? { etag: `"${i}"`, expires: 'Sat, 26 Dec 2026 07:01:20 GMT' } : undefined));
  seed('AnswerEnvelopeFuzz', JSON.stringify(body));
  seed('CacheEntryFuzz', envelope(i + 1, body, { etag: `"${i}"` }));
});
seed('AnswerEnvelopeFuzz', envelope(9, undefined));

// News entries: the elements the conversion reads, the faults that end it, and text that looks
// like the rich text's own tags.
for (const html of [
  '<p>Snow has reached the map. <strong>Every town</strong> gets a <em>winter</em> look.</p>',
  '<ul><li>a</li><li><span style="color: #C35F5F;">b</span></li></ul><ol><li>c</li></ol>',
  '<a href="https://example.org/w"><img src="http://127.0.0.1/news/winter.png" width="2000" height="750"></a>',
  '<p><span style="font-size: large;">See you</span><br>&lt;b&gt;The team&lt;/b&gt;</p><!-- note --><script>x</script>',
  '<span style="color:#FF0000;">x</span>', '<span style="color: red; font-size: huge;">x</span>', '<img src="">',
  '<b>not ours</b><color=#fff>x</color><noparse></noparse></noparse><size=99>',
]) seed('NewsConversionFuzz', html);

// Pushes: the whole sample batch, each event alone, and a models event.
seed('PushBatchFuzz', JSON.stringify(events));
for (const event of events) seed('PushBatchFuzz', JSON.stringify([event]));
seed('PushBatchFuzz', JSON.stringify([{ $type: 'modelsEvent', ...models }]));

// Engine.IO frames and Socket.IO packets.
const open = (v) => JSON.stringify({ sid: 'Xn3aB', upgrades: [], pingInterval: 25000, pingTimeout: 20000, ...(v === 4 ? { maxPayload: 1000000 } : {}) });
for (const frame of ['0' + open(3), '0' + open(4), '1', '2', '3', '2probe', '6', '40', '40{"sid":"abc"}', '41',
  '44{"message":"not welcome"}', '42["httpResponse",' + JSON.stringify(envelope(1, bodies[0])) + ']',
  '42["serverEvents",' + JSON.stringify(events.slice(0, 2)) + ']']) {
  seed('EngineIoPacketFuzz', frame);
  if (frame.startsWith('4')) seed('SocketIoPacketFuzz', frame.slice(1));
}
for (const packet of ['0', '0/chat,', '1', '2["echo"]', '2/chat,7["ev",{"a":[1,2]}]', '37[1]', '3/x,1[]',
  '4"refused"', '51-["bin",{"_placeholder":true,"num":0}]', '61-3[{"_placeholder":true,"num":0}]']) seed('SocketIoPacketFuzz', packet);

// JSON, gzip and base64.
for (const [name, model] of Object.entries({ ...models, i18n })) {
  const text = JSON.stringify(model);
  seed('JsonFuzz', text);
  if (name === 'user' || name === 'wares' || name === 'all') {
    seed('GzipBase64Fuzz', gzip(text));
    seed('GzipBase64Fuzz', zlib.deflateSync(Buffer.from(text)));
    seed('GzipBase64Fuzz', gzip(text).toString('base64'));
  }
}
seed('JsonFuzz', '{"a":1,"a":2,"b":[true,false,null,-1.5e3,"\\u00e9\\ud83d\\ude00"]}');

// The readers that go straight from the text, each beside the reading it stands for: the envelope,
// the token reader (every JSON seed), the snapshots of an answer body, and base64.
for (const list of [seeds.AnswerEnvelopeFuzz, seeds.CacheEntryFuzz]) for (const content of list) seed('EnvelopeFuzz', content);
seed('EnvelopeFuzz', '{"requestID":7,"requestID":"x","statusCode":200,"headers":{"a":"1","a":"2"},"response":"Zm9v"}');
for (const content of seeds.JsonFuzz) seed('JsonTokenReaderFuzz', content);
seed('JsonTokenReaderFuzz', '[1e400, 18446744073709551616, -9223372036854775809, "\\ud800"]');
seed('SnapshotTokensFuzz', JSON.stringify(models.con));
seed('SnapshotTokensFuzz', JSON.stringify(i18n));
for (const body of bodies.slice(-2)) seed('SnapshotTokensFuzz', JSON.stringify(body));
seed('SnapshotTokensFuzz', '{"con":{"version":3,"units":{}},"i18n":null,"con":{"version":4},"result":{"status":"ok"}}');
for (const name of ['town', 'map', 'wares', 'all', 'user']) seed('SnapshotMembersFuzz', JSON.stringify(models[name]));
for (const body of bodies.slice(-2)) seed('SnapshotMembersFuzz', JSON.stringify(body));
seed('SnapshotMembersFuzz', '{"version":2,"units":{"a":1,"a":"x"},"next":{"1":{"nextID":1},"01":{"num":2.5}},"wares":{"money":1e3}}');
seed('SnapshotMembersFuzz', '{"town":{"version":1,"buildings":{"main":{"level":"x"}}},"town":null,"result":{"status":"ok"}}');
seed('SnapshotMembersFuzz', '{"user":{"version":1,"coin":"x","settings":{"a":1},"coin":2,"friendList":[{"group":{"$type":"group"}}]},"town":{"version":1,"units":{"a":"x"}},"result":{"status":"ok"}}');
// The player's maps and records: keys named twice, "1" and "01", records that name a member twice
// or are no objects, warnings in another order than the members'.
seed('SnapshotMembersFuzz', '{"settings":{"a":true,"a":1},"avatarItems":{"1":true,"01":false,"x":true},"achievements":{"1":{"progress":1,"progress":"x"},"2":5},"quests":[{"objectives":[1,{"required":2}],"isNew":true,"objectives":[3]},7],"friendList":[{"name":"a","group":{"$type":"group","name":"g"}},null],"xmasEvent":{"stars":2},"durationItems":{"a":"2030-01-01T00:00:00Z","b":5}}');
seed('SnapshotMembersFuzz', '{"user":{"version":2,"boosterItems":{"b1":1,"b2":2,"b3":3,"b4":4,"b5":5,"b6":6,"b7":7,"b8":8,"b9":9,"b10":10,"b11":11,"b12":12,"b13":13,"b14":14,"b15":15,"b16":16,"b17":"x","b3":0},"halloweenEvent":{"bats":1,"spiders":2.5}},"result":{"status":"ok"}}');
// The group: the fixture's, one whose profiles are tagged late, untagged and of the wrong class,
// and an answer carrying it behind a town that warns.
seed('SnapshotMembersFuzz', JSON.stringify(models.group));
seed('SnapshotMembersFuzz', JSON.stringify({ ...models.group, groupWar: { warID: 3, opponent: { $type: 'group', name: 'o' }, sectors: [{ sectorID: 201, owner: { $type: 'npc', faction: 'lobos' }, units: { a: 1 } }] } }));
seed('SnapshotMembersFuzz', '{"version":2,"members":{"1":{"name":"a","group":{"name":"g","$type":"group"},"online":1},"01":{"stats":{"numWars":"x"}}},"applicants":[{"group":{}}],"groupWarRegistration":{"member":{"$type":"group"}},"tag":"A","tag":"B"}');
seed('SnapshotMembersFuzz', JSON.stringify({ group: models.group, town: { version: 1, units: { a: 'x' } }, result: { status: 'ok' } }));
for (const name of ['user', 'wares', 'all']) seed('Base64Fuzz', gzip(JSON.stringify(models[name])).toString('base64'));
for (const text of ['', 'Zg==', 'Zm8=', 'Zm9v', 'Zm9v\nYmFy', 'Zm9v!', 'Z===', '////++++']) seed('Base64Fuzz', text);

// The files of the JSON store.
seed('FileStoreFuzz', JSON.stringify({ token: 'tok', udidType: 'OWN_ANDROID_ID', udid: 'u1', clientVersion: '1.0', deviceModel: 'ThinkPad' }));
seed('FileStoreFuzz', JSON.stringify({ ...i18n, type: 64 }));
seed('FileStoreFuzz', JSON.stringify({ ...models.con, type: 32 }));

// The cache index: the binary records of SocketHttpCacheIndex.h.
function text(s) {
  const bytes = Buffer.from(s, 'utf8');
  const length = [];
  let n = bytes.length;
  do { length.push((n & 0x7f) | (n > 0x7f ? 0x80 : 0)); n >>= 7; } while (n > 0);
  return Buffer.concat([Buffer.from(length), bytes]);
}
function u64(value) { const b = Buffer.alloc(8); b.writeBigUInt64LE(BigInt(value)); return b; }
const UNIX_EPOCH_TICKS = 621355968000000000n;
const utc = (ms) => u64((UNIX_EPOCH_TICKS + BigInt(ms) * 10000n) | (1n << 62n));
const NO_EXPIRY = u64(3155378975999999999n);
const record = (identifier, idx, etag, expires) => Buffer.concat([text(identifier), u64(idx), utc(1700000000000), text(etag), expires]);
seed('CacheIndexFuzz', Buffer.alloc(0));
seed('CacheIndexFuzz', Buffer.concat([
  record('action=getUser&userID=1', 1, '"a"', NO_EXPIRY),
  record('action=getGroup&groupID=2', 2, '', utc(1700000060000)),
  record('action=getUser&userID=1', 10, '"b"', NO_EXPIRY),
]));
seed('CacheIndexFuzz', record('action=getDevices', 2, '"x"', NO_EXPIRY));

// The text table: a text with placeholders, then name/value pairs, split by NUL bytes.
for (const [key, value] of Object.entries(i18n.texts || {})) {
  if (typeof value === 'string' && value.includes('&&')) {
    const names = [...value.matchAll(/&&([^&]+)&&/g)].map((m) => m[1]);
    seed('TextTableFuzz', [value, ...names.flatMap((n) => [n, `v-${n}`])].join('\0'));
  }
}
seed('TextTableFuzz', ['Level &&level&& of &&max&&', 'level', '3', 'max', '&&level&&'].join('\0'));

// Rich text: the tags of the labels, names a player could choose, and the texts of the catalogue.
for (const sample of ['<b>bold</b> <i>it</i> <size=30>big</size> <color=#ff0000>red</color>',
  '<color=#11223344><b>nested <i>deep</i></b></color>', '<size=300>X', '</b>stray</i>',
  '<noparse><b>kept</b></noparse>', '<noparse></noparse></noparse>', 'caf\u00e9 \ud83d\ude00 <3']) {
  seed('RichTextFuzz', sample);
}
for (const value of Object.values(i18n.texts || {}).slice(0, 40)) {
  if (typeof value === 'string') seed('RichTextFuzz', value);
}

// Battle records for the playback, in its byte layout (fuzz/BattlePlaybackFuzz.cpp): the winner,
// the end, 6 + 6 stacks (count, slot), then rows (side, shooter, target, kills), 0xFF between turns.
function battleRecord(winner, end, stacks, turns) {
  const bytes = [winner, end & 0xff];
  for (const [count, slot] of stacks) bytes.push(count & 0xff, (count >> 8) & 0xff, slot & 0xff);
  turns.forEach((rows, i) => {
    if (i > 0) bytes.push(0xff);
    for (const row of rows) bytes.push(...row.map((v) => v & 0xff));
  });
  return Buffer.from(bytes);
}
const sixEach = Array.from({ length: 12 }, (_, i) => [20, i % 6]);
const allShoot = Array.from({ length: 6 }, (_, i) => [[0, i, i, 3], [1, i, i, 3]]).flat();
seed('BattlePlaybackFuzz', battleRecord(0, -60, sixEach, [allShoot, allShoot, allShoot]));
seed('BattlePlaybackFuzz', battleRecord(2, 30, sixEach, [[[0, 0, 4, 12], [0, 0, 1, 3], [1, 5, 2, 7]]]));
seed('BattlePlaybackFuzz', battleRecord(1, -5, [[5, 0], [-3, 9], [0, 1], [40, -1], [1, 127], [2, 2], [8, 0], [0, 1], [4, 5], [-1, -2], [3, 3], [9, 4]],
  [[[0, 0, 0, 100], [1, 6, 0, -4]], [[0, 3, 7, 2]]]));

for (const [target, list] of Object.entries(seeds)) {
  const dir = path.join(out, target);
  fs.mkdirSync(dir, { recursive: true });
  list.forEach((content, i) => fs.writeFileSync(path.join(dir, `seed-${String(i).padStart(4, '0')}`), content));
}

// The dictionary: wire names and the marks of the formats.
const words = new Set(['"$type"', '"requestID"', '"statusCode"', '"headers"', '"response"', '"events"', '"result"',
  '"status"', '"msg"', '"version"', '"sid"', '"upgrades"', '"pingInterval"', '"pingTimeout"', '"maxPayload"',
  '"message"', '"etag"', '"expires"', '"x-server-in"', '"x-server-out"', '"texts"', '"type"', '"token"',
  '&&', '<b>', '</b>', '<noparse>', '</noparse>', '<size=', '<color=#', '\\u', '\\ud800', 'null', 'true', 'false', '1e400', '-0', '"_placeholder"', '"num"', '40', '42["', 'H4sI']);
for (const event of events) words.add(JSON.stringify(event.$type));
for (const entry of requests) words.add(JSON.stringify(entry.action));
for (const name of Object.keys(models)) words.add(JSON.stringify(name));
const escape = (w) => w.replace(/\\/g, '\\\\').replace(/"/g, '\\"');
fs.writeFileSync(path.join(out, 'wire.dict'), [...words].map((w) => `"${escape(w)}"`).join('\n') + '\n');
console.log(`fuzz seeds: ${Object.values(seeds).reduce((n, l) => n + l.length, 0)} inputs for ${Object.keys(seeds).length} targets`);
