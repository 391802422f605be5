#!/usr/bin/env node
'use strict';
// The floor under the request road: a bare WebSocket server (the npm ws package the stand-in's
// socket.io already brings) that sends every text message straight back. No Engine.IO, no
// Socket.IO, no JSON: what is left of a round trip is the loopback, the two WebSocket stacks and
// the two event loops.
const http = require('node:http');
const { requireFromDevserver, serve, main } = require('./common');

main('echo-server', (options) => {
  const { WebSocketServer } = requireFromDevserver('ws');
  const httpServer = http.createServer((req, res) => {
    res.writeHead(426);
    res.end();
  });
  const wss = new WebSocketServer({ server: httpServer, perMessageDeflate: false });
  wss.on('connection', (ws) => {
    ws.on('message', (data, isBinary) => ws.send(data, { binary: isBinary }));
  });
  serve('echo-server', httpServer, options, () => wss.close());
});
