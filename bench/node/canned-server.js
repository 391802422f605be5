#!/usr/bin/env node
'use strict';
// The stand-in's link without the stand-in's work: the same npm socket.io server with the same
// settings, answering every "httpRequest" with an answer made once per action at start (the
// stand-in's own fixture world for "initApp", {"status":"ok"} for the rest), gzipped and
// base64-coded in advance. Per request it only reads the envelope for its id and action and sets
// the two time headers, so a round trip against it measures the clients and the link.
const http = require('node:http');
const path = require('node:path');
const { DEVSERVER, requireFromDevserver, serve, main } = require('./common');

const { World } = require(path.join(DEVSERVER, 'lib', 'world'));
const { responseBody, gzipBase64 } = require(path.join(DEVSERVER, 'lib', 'envelope'));

function cannedAnswers() {
  const world = new World(path.join(DEVSERVER, 'fixtures'));
  const bodies = new Map([
    ['initApp', responseBody({ models: world.snapshot('en'), result: { status: 'ok', hasActivePin: false, token: 'c'.repeat(32) } })],
  ]);
  const made = new Map();
  return (action) => {
    let response = made.get(action);
    if (response === undefined) {
      response = gzipBase64(JSON.stringify(bodies.get(action) ?? responseBody({ result: { status: 'ok' } })));
      made.set(action, response);
    }
    return response;
  };
}

main('canned-server', (options) => {
  const { Server } = requireFromDevserver('socket.io');
  const answerOf = cannedAnswers();
  const httpServer = http.createServer((req, res) => {
    res.writeHead(404);
    res.end();
  });
  const io = new Server(httpServer, {
    path: '/socket.io/', allowEIO3: true, transports: ['websocket', 'polling'], serveClient: false,
  });
  io.on('connection', (socket) => {
    socket.on('httpRequest', (arg) => {
      const receivedAt = String(Date.now());
      let envelope;
      try {
        envelope = typeof arg === 'string' ? JSON.parse(arg) : arg;
      } catch {
        return;
      }
      if (!Number.isInteger(envelope?.requestID)) return;
      socket.emit('httpResponse', {
        requestID: envelope.requestID,
        statusCode: 200,
        headers: { 'x-server-in': receivedAt, 'x-server-out': String(Date.now()) },
        response: answerOf(envelope.fields?.action),
      });
    });
  });
  serve('canned-server', httpServer, options, () => io.close());
});
