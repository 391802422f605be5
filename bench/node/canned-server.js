#!/usr/bin/env node
'use strict';
// A server whose answers cost it nothing, for the round trip's comparisons: the bare npm ws
// package (as under the echo floor) speaking Engine.IO 4 and Socket.IO 5 itself, at the stand-in's
// path "/socket.io/", and answering every "httpRequest" with an answer made once per action at
// start (the stand-in's own fixture world for "initApp", {"status":"ok"} for the rest), gzipped,
// in base64 and framed in advance. Per request it only reads the envelope for its id and action and
// sets the two time headers. Both clients take it for a Socket.IO server; what it leaves out of
// one (polling, rooms, acknowledgements, binary packets, other namespaces) no request needs.
const crypto = require('node:crypto');
const http = require('node:http');
const path = require('node:path');
const { DEVSERVER, requireFromDevserver, serve, main } = require('./common');

const { World } = require(path.join(DEVSERVER, 'lib', 'world'));
const { responseBody, gzipBase64 } = require(path.join(DEVSERVER, 'lib', 'envelope'));

const PING_INTERVAL_MS = 25000;
const PING_TIMEOUT_MS = 20000;

// The "response" member of each action's answer, made once.
function cannedAnswers() {
  const world = new World(path.join(DEVSERVER, 'fixtures'));
  const bodies = new Map([
    ['initApp', responseBody({ models: world.snapshot('en'), result: { status: 'ok', hasActivePin: false, token: 'c'.repeat(32) } })],
  ]);
  const made = new Map();
  return (action) => {
    let response = made.get(action);
    if (response === undefined) {
      response = JSON.stringify(gzipBase64(JSON.stringify(bodies.get(action) ?? responseBody({ result: { status: 'ok' } }))));
      made.set(action, response);
    }
    return response;
  };
}

function id() {
  return crypto.randomBytes(15).toString('base64url');
}

// One connection: the open packet, the namespace "/" on request, pings, and the answers.
function serveLink(ws, answerOf) {
  const send = (packet) => ws.send(packet);
  send(`0${JSON.stringify({ sid: id(), upgrades: [], pingInterval: PING_INTERVAL_MS, pingTimeout: PING_TIMEOUT_MS, maxPayload: 1e6 })}`);
  const ping = setInterval(() => send('2'), PING_INTERVAL_MS);
  ws.on('close', () => clearInterval(ping));
  ws.on('message', (data) => {
    const packet = data.toString();
    if (packet === '40' || packet.startsWith('40{')) {
      send(`40${JSON.stringify({ sid: id() })}`);
      return;
    }
    if (!packet.startsWith('42')) return; // pongs and anything else
    const receivedAt = Date.now();
    const request = quickRead(packet) ?? parsedRead(packet);
    if (request === undefined) return;
    send(`42["httpResponse",{"requestID":${request.requestID},"statusCode":200,"headers":{"x-server-in":"${receivedAt}",`
      + `"x-server-out":"${Date.now()}"},"response":${answerOf(request.action)}}]`);
  });
}

// The id and action of a request as both clients write it, an envelope in a text argument that
// begins with its "requestID": read straight from the packet, since parsing it twice took the
// server longer than the rest of a request. Anything else is parsed.
const QUICK_ID = /^42\["httpRequest","\{\\"requestID\\":(\d+),/;
const QUICK_ACTION = /\\"fields\\":\{\\"action\\":\\"(\w+)\\"/;

function quickRead(packet) {
  const id = QUICK_ID.exec(packet);
  const action = id && QUICK_ACTION.exec(packet);
  return action ? { requestID: Number(id[1]), action: action[1] } : undefined;
}

function parsedRead(packet) {
  try {
    const [event, arg] = JSON.parse(packet.slice(2));
    if (event !== 'httpRequest') return undefined;
    const envelope = typeof arg === 'string' ? JSON.parse(arg) : arg;
    if (!Number.isInteger(envelope?.requestID)) return undefined;
    return { requestID: envelope.requestID, action: envelope.fields?.action };
  } catch {
    return undefined;
  }
}

main('canned-server', (options) => {
  const { WebSocketServer } = requireFromDevserver('ws');
  const answerOf = cannedAnswers();
  const httpServer = http.createServer((req, res) => {
    res.writeHead(404);
    res.end();
  });
  const wss = new WebSocketServer({ noServer: true, perMessageDeflate: false });
  httpServer.on('upgrade', (req, socket, head) => {
    const url = new URL(req.url, 'http://loopback');
    if (url.pathname !== '/socket.io/' || url.searchParams.get('EIO') !== '4' || url.searchParams.get('transport') !== 'websocket') {
      socket.destroy();
      return;
    }
    wss.handleUpgrade(req, socket, head, (ws) => serveLink(ws, answerOf));
  });
  serve('canned-server', httpServer, options, () => wss.close());
});
