'use strict';
const http = require('node:http');
const path = require('node:path');
const { Server } = require('socket.io');
const { World } = require('./world');
const { FaultScript } = require('./faults');
const { Stats } = require('./stats');
const { createRecorder } = require('./recorder');
const { createControl } = require('./control');
const { attachLink } = require('./link');
const { isLoopbackAddress, isLoopbackHost } = require('./loopback');
const { createLog } = require('./log');
const { RequestTable, RequestChecks } = require('./requestTable');
const { EventTable } = require('./eventTable');
const { newsPicture } = require('./png');

const CONTROL_PATH = '/__control';
const MAX_CONTROL_BODY = 32 * 1024 * 1024;
const DEFAULT_FIXTURES = path.join(__dirname, '..', 'fixtures');
// How long the client may answer a GET from its cache before it asks again.
const DEFAULT_MAX_AGE_MS = 60 * 1000;

function createTimers() {
  const pending = new Set();
  return {
    after(ms, fn) {
      const timer = setTimeout(() => {
        pending.delete(timer);
        fn();
      }, ms);
      pending.add(timer);
    },
    clear() {
      for (const timer of pending) clearTimeout(timer);
      pending.clear();
    },
  };
}

function reply(res, status, body) {
  const text = JSON.stringify(body);
  res.writeHead(status, { 'content-type': 'application/json', 'content-length': Buffer.byteLength(text) });
  res.end(text);
}

// The news pictures the stand-in draws itself; any other name is not found.
function servePicture(res, name) {
  const png = newsPicture(name);
  if (png === null) return reply(res, 404, { error: `no picture ${name}` });
  res.writeHead(200, { 'content-type': 'image/png', 'content-length': png.length });
  res.end(png);
  return undefined;
}

function readBody(req) {
  return new Promise((resolve, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > MAX_CONTROL_BODY) {
        reject(new Error('control command too large'));
        req.destroy();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => resolve(Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

// The game-server stand-in: Socket.IO at "/socket.io/" for the client, and the control channel
// (POST /__control, JSON in and out) for tests, both on one loopback port.
function createDevServer(options = {}) {
  const host = options.host ?? '127.0.0.1';
  if (!isLoopbackHost(host)) throw new Error(`refusing to listen on ${host}: loopback only`);
  const log = options.log ?? createLog();
  const fixturesDir = options.fixturesDir ?? DEFAULT_FIXTURES;
  const world = new World(fixturesDir, { freshAccounts: options.freshAccounts });
  const requestTable = new RequestTable(path.join(fixturesDir, 'requests'));
  const requestChecks = new RequestChecks();
  const eventTable = new EventTable(path.join(fixturesDir, 'events.json'));
  const faults = new FaultScript();
  const stats = new Stats();
  const timers = createTimers();
  const recorder = createRecorder(options.recordPath, log);

  const httpServer = http.createServer((req, res) => {
    onControlRequest(req, res).catch((e) => {
      log.error(`control request failed: ${e.message}`);
      if (!res.headersSent) reply(res, 400, { error: e.message });
    });
  });
  const io = new Server(httpServer, {
    path: '/socket.io/',
    allowEIO3: true,
    transports: ['websocket', 'polling'],
    serveClient: false,
    pingInterval: options.pingInterval ?? 25000,
    pingTimeout: options.pingTimeout ?? 20000,
  });
  const env = {
    io, world, requestTable, requestChecks, eventTable, faults, stats, recorder, timers, log,
    maxAgeMs: options.maxAgeMs ?? DEFAULT_MAX_AGE_MS,
  };
  const control = createControl(env);

  io.on('connection', (socket) => {
    stats.countConnection(socket.conn.protocol);
    const link = attachLink(socket, env);
    log.info(`connected ${link.socketID} (Engine.IO ${link.eio}, ${socket.conn.transport?.name})`);
    socket.on('disconnect', (reason) => log.info(`disconnected ${link.socketID}: ${reason}`));
  });
  io.engine.on('connection_error', (e) => log.warn(`connection refused: ${e.message}`));

  async function onControlRequest(req, res) {
    const url = new URL(req.url, 'http://loopback');
    const picture = /^\/news\/([a-z0-9-]+)\.png$/.exec(url.pathname);
    if (req.method === 'GET' && picture) return servePicture(res, picture[1]);
    if (url.pathname !== CONTROL_PATH) return reply(res, 404, { error: `not found; the control channel is POST ${CONTROL_PATH}` });
    if (req.method !== 'POST') return reply(res, 405, { error: `use POST ${CONTROL_PATH} with a JSON command` });
    let cmd;
    try {
      cmd = JSON.parse(await readBody(req));
    } catch (e) {
      return reply(res, 400, { error: `command is not JSON: ${e.message}` });
    }
    const { status, body } = await control.run(cmd);
    return reply(res, status, body);
  }

  function listen(port = options.port ?? 0) {
    return new Promise((resolve, reject) => {
      httpServer.once('error', reject);
      httpServer.listen(port, host, () => {
        httpServer.off('error', reject);
        const address = httpServer.address();
        if (!isLoopbackAddress(address.address)) {
          httpServer.close();
          reject(new Error(`refusing to serve on ${address.address}: loopback only`));
          return;
        }
        resolve({ host: address.address, port: address.port });
      });
    });
  }

  function close() {
    timers.clear();
    const closed = new Promise((resolve) => {
      io.close(() => resolve());
      httpServer.closeAllConnections();
    });
    return closed.then(() => recorder.close());
  }

  return { listen, close, control: control.run, world };
}

module.exports = { createDevServer, CONTROL_PATH };
