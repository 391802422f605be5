'use strict';
// Helpers for the stand-in's own tests: a server in this process or as a child, clients that
// queue what they receive, and the decoding of answer bodies.
const { spawn } = require('node:child_process');
const path = require('node:path');
const readline = require('node:readline');
const zlib = require('node:zlib');
const { io } = require('socket.io-client');
const { createDevServer } = require('../lib/devserver');
const { silentLog } = require('../lib/log');

const SERVER_JS = path.join(__dirname, '..', 'server.js');

async function control(port, cmd) {
  const res = await fetch(`http://127.0.0.1:${port}/__control`, {
    method: 'POST',
    headers: { 'content-type': 'application/json' },
    body: typeof cmd === 'string' ? cmd : JSON.stringify(cmd),
  });
  return { status: res.status, body: await res.json() };
}

async function startServer(options = {}) {
  const server = createDevServer({ log: silentLog, ...options });
  const { port } = await server.listen(0);
  return {
    port,
    url: `http://127.0.0.1:${port}`,
    control: (cmd) => control(port, cmd),
    // The world of the run, for tests that set its clock.
    world: server.world,
    close: () => server.close(),
  };
}

// Starts server.js as the C++ tests will: waits for the ready line and reads the port from it.
function spawnServer(args = [], env = {}) {
  const child = spawn(process.execPath, [SERVER_JS, ...args], {
    env: { ...process.env, ...env },
    stdio: ['pipe', 'pipe', 'pipe'],
  });
  const stderr = [];
  child.stderr.on('data', (chunk) => stderr.push(chunk));
  const exited = new Promise((resolve) => child.once('exit', (code) => resolve(code)));
  const ready = new Promise((resolve, reject) => {
    readline.createInterface({ input: child.stdout }).once('line', (line) => {
      const match = /^devserver listening on 127\.0\.0\.1:(\d+)$/.exec(line);
      if (match) resolve(Number(match[1]));
      else reject(new Error(`unexpected first line ${JSON.stringify(line)}`));
    });
    exited.then((code) => reject(new Error(`exited with ${code}: ${Buffer.concat(stderr)}`)));
  });
  return {
    child,
    ready,
    exited,
    stderr: () => Buffer.concat(stderr).toString('utf8'),
    stop: () => {
      child.kill('SIGTERM');
      return exited;
    },
  };
}

// Everything one event delivers, in order; next() waits for the next item.
function inbox(socket, event) {
  const items = [];
  const waiters = [];
  socket.on(event, (...args) => {
    const item = args.length > 1 ? args : args[0];
    if (waiters.length > 0) waiters.shift()(item);
    else items.push(item);
  });
  return {
    next: () => (items.length > 0 ? Promise.resolve(items.shift()) : new Promise((resolve) => waiters.push(resolve))),
    count: () => items.length,
  };
}

// A socket.io-client 4 link (Engine.IO 4) that speaks only WebSocket, as the client does.
async function connect(url, options = {}) {
  const socket = io(url, { transports: ['websocket'], reconnection: false, forceNew: true, ...options });
  const answers = inbox(socket, 'httpResponse');
  const pushes = inbox(socket, 'serverEvents');
  const disconnects = inbox(socket, 'disconnect');
  await new Promise((resolve, reject) => {
    socket.once('connect', resolve);
    socket.once('connect_error', reject);
  });
  let lastID = 0;
  return {
    socket,
    answers,
    pushes,
    disconnects,
    socketID: () => `/#${socket.id}`,
    // Sends like the client: one text argument holding the envelope's JSON.
    send(fields, { method = 'POST', headers = {}, requestID = ++lastID } = {}) {
      socket.emit('httpRequest', JSON.stringify({ requestID, method, headers, fields }));
      return requestID;
    },
    async request(fields, options) {
      this.send(fields, options);
      return answers.next();
    },
    close: () => socket.close(),
  };
}

// The "ws" package that socket.io's engine uses, or null when it does not resolve from there.
function wsPackage() {
  try {
    const from = (name, module) => require.resolve(name, { paths: [path.dirname(module)] });
    return require(from('ws', from('engine.io', require.resolve('socket.io'))));
  } catch {
    return null;
  }
}

// A bare WebSocket that speaks the Engine.IO framing itself, for revisions socket.io-client
// does not speak. Resolves once the open packet is in, with its parsed handshake.
async function rawSocket(port, revision) {
  const WebSocket = wsPackage();
  const ws = new WebSocket(`ws://127.0.0.1:${port}/socket.io/?EIO=${revision}&transport=websocket`);
  const frames = [];
  const waiters = [];
  ws.on('message', (data) => {
    const text = data.toString();
    if (waiters.length > 0) waiters.shift()(text);
    else frames.push(text);
  });
  const closed = new Promise((resolve) => ws.once('close', (code) => resolve(code)));
  const next = () => (frames.length > 0 ? Promise.resolve(frames.shift()) : new Promise((resolve) => waiters.push(resolve)));
  const open = await next();
  if (!open.startsWith('0')) throw new Error(`expected the open packet, got ${open}`);
  return {
    ws,
    handshake: JSON.parse(open.slice(1)),
    next,
    closed,
    send: (text) => ws.send(text),
    // "42" is a Socket.IO event in the main namespace inside an Engine.IO message.
    emit: (...args) => ws.send(`42${JSON.stringify(args)}`),
    close: () => ws.close(),
  };
}

function decodeBody(answer) {
  return JSON.parse(zlib.gunzipSync(Buffer.from(answer.response, 'base64')).toString('utf8'));
}

module.exports = { startServer, spawnServer, connect, inbox, rawSocket, wsPackage, decodeBody, control };
