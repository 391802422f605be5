'use strict';
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { describe, it, before, after } = require('node:test');
const { createRecorder } = require('../lib/recorder');

// What the record file's readers rely on: each line is JSON.stringify({time, socket, eio, event,
// arg}) of the value received, whatever the envelope's text looked like.
describe('recorder', () => {
  let dir;
  before(() => {
    dir = fs.mkdtempSync(path.join(os.tmpdir(), 'devserver-recorder-'));
  });
  after(() => fs.rmSync(dir, { recursive: true, force: true }));

  const errors = [];
  const log = { error: (text) => errors.push(text) };

  it('writes the line of the parsed envelope for every kind of argument, in order, on flush', async () => {
    const file = path.join(dir, 'kinds.jsonl');
    const recorder = createRecorder(file, log);
    const texts = [
      '{"requestID":1,"method":"POST","headers":{},"fields":{"action":"a"}}',
      ' { "requestID" : 2 ,\t"fields" : { "name" : "Gr\\u00fc\\u00dfe \\"x\\" \\n\\/ 🏰" , "n" : 1.50 , "e" : 1E3 , "z" : -0 } } ',
      '{"requestID":3,"dup":1,"dup":2,"big":12345678901234567890}',
    ];
    for (const text of texts) recorder.write({ socket: '/#s', eio: 4, event: 'httpRequest', text });
    const others = [['joinRoom', 'global'], ['httpRequest', 'not json {'], ['httpRequest', { requestID: 4, fields: { a: [1, null] } }], ['httpRequest', undefined]];
    for (const [event, arg] of others) recorder.write({ socket: '/#s', eio: 3, event, arg });
    await recorder.flush();

    const lines = fs.readFileSync(file, 'utf8').split('\n');
    assert.equal(lines.pop(), '');
    const expected = [
      ...texts.map((text) => ({ eio: 4, event: 'httpRequest', arg: JSON.parse(text) })),
      ...others.map(([event, arg]) => ({ eio: 3, event, arg })),
    ];
    assert.equal(lines.length, expected.length);
    lines.forEach((line, i) => {
      const { time } = JSON.parse(line);
      assert.ok(Number.isInteger(time));
      assert.equal(line, JSON.stringify({ time, socket: '/#s', ...expected[i] }));
    });
    await recorder.close();
    assert.deepEqual(errors, []);
  });

  it('keeps what was taken before flush and close, and appends to an existing file', async () => {
    const file = path.join(dir, 'append.jsonl');
    fs.writeFileSync(file, '{"kept":true}\n');
    const recorder = createRecorder(file, log);
    for (let i = 1; i <= 500; i++) recorder.write({ socket: '/#s', eio: 4, event: 'httpRequest', text: `{"requestID":${i}}` });
    await recorder.flush();
    assert.equal(fs.readFileSync(file, 'utf8').trim().split('\n').length, 501);
    recorder.write({ socket: '/#s', eio: 4, event: 'leaveRoom', arg: 'global' });
    await recorder.close();
    const lines = fs.readFileSync(file, 'utf8').trim().split('\n').map(JSON.parse);
    assert.deepEqual(lines.slice(1).map((line) => line.arg.requestID ?? line.arg), [...Array.from({ length: 500 }, (_, i) => i + 1), 'global']);
    assert.deepEqual(errors, []);
  });

  it('keeps a process that has nothing else to do until a flush or a close has written, and no longer', () => {
    for (const call of ['flush', 'close']) {
      const file = path.join(dir, `alone-${call}.jsonl`);
      const script = `const r = require(${JSON.stringify(require.resolve('../lib/recorder'))}).createRecorder(${JSON.stringify(file)}, console);
        for (let i = 0; i < 3; i++) r.write({ socket: '/#s', eio: 4, event: 'joinRoom', arg: 'global' });
        r.${call}().then(() => console.log('settled'));`;
      const printed = execFileSync(process.execPath, ['-e', script], { encoding: 'utf8', timeout: 10000 });
      assert.equal(printed.trim(), 'settled', call);
      assert.equal(fs.readFileSync(file, 'utf8').trim().split('\n').length, 3, call);
    }
  });

  it('logs a file it cannot write and still settles flush and close', async () => {
    const recorder = createRecorder(path.join(dir, 'no-such-folder', 'record.jsonl'), log);
    recorder.write({ socket: '/#s', eio: 4, event: 'joinRoom', arg: 'global' });
    await recorder.flush();
    await recorder.close();
    assert.equal(errors.length, 1);
    assert.match(errors[0], /recording to .* failed/);
    errors.length = 0;
  });
});
