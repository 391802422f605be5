// The peer of the Socket.IO client's interop tests: the real npm socket.io server, accepting
// Engine.IO revisions 3 and 4 over WebSocket, with short heartbeats so that a dead link shows
// quickly. The client under test steers it with events:
//   echo (...args)   emits "echo" back with the same arguments
//   whoami           emits "whoami" with the socket's id
//   stats            emits "stats" {"connections": connections seen, "open": connections open}
//   raw (text)       writes text as the data of one Engine.IO message, as it stands: a
//                    Socket.IO packet such as 2["ev",1]
//   binary           emits "binary" with a binary attachment
//   drop             cuts the TCP connection without a closing handshake
//   engineClose      sends the Engine.IO close packet
//   kick             disconnects the socket from the server's side ("41")
//   silence          stops the heartbeat on this connection but keeps it open
//   refuseNext       refuses the next connection to "/" with the error "not welcome" ("44")
//
// Usage: node echo-server.js [--port N] [--tls-key key.pem --tls-cert cert.pem]
// Prints "READY <port>" once listening (port 0 picks a free one); exits when stdin closes.
'use strict';

const fs = require('fs');
const http = require('http');
const https = require('https');
const path = require('path');
const { Server } = require(path.join(__dirname, '../../../tools/devserver/node_modules/socket.io'));

const options = { port: 0, tlsKey: null, tlsCert: null };
for (let i = 2; i < process.argv.length; i += 2) {
  const value = process.argv[i + 1];
  switch (process.argv[i]) {
    case '--port': options.port = Number(value); break;
    case '--tls-key': options.tlsKey = value; break;
    case '--tls-cert': options.tlsCert = value; break;
    default:
      console.error(`echo-server: unknown option ${process.argv[i]}`);
      process.exit(2);
  }
}

const httpServer = options.tlsKey
  ? https.createServer({ key: fs.readFileSync(options.tlsKey), cert: fs.readFileSync(options.tlsCert) })
  : http.createServer();

const io = new Server(httpServer, {
  allowEIO3: true,
  transports: ['websocket'],
  serveClient: false,
  pingInterval: 300,
  pingTimeout: 200,
});

// Engine.IO keeps its heartbeat in these members of its socket (engine.io 6); emptying them stops
// the pings or pongs without closing the connection, which is what a hung peer looks like.
function silence(conn) {
  clearTimeout(conn.pingIntervalTimer);
  clearTimeout(conn.pingTimeoutTimer);
  conn.pingIntervalTimer = null;
  conn.pingTimeoutTimer = null;
  conn.schedulePing = () => {};
  conn.resetPingTimeout = () => {};
  const sendPacket = conn.sendPacket.bind(conn);
  conn.sendPacket = (type, ...rest) => {
    if (type !== 'ping' && type !== 'pong') sendPacket(type, ...rest);
  };
}

let refuseNext = false;
io.use((socket, next) => {
  if (!refuseNext) return next();
  refuseNext = false;
  next(new Error('not welcome'));
});

let connections = 0;
io.on('connection', (socket) => {
  connections++;
  socket.on('echo', (...args) => socket.emit('echo', ...args));
  socket.on('whoami', () => socket.emit('whoami', socket.id));
  socket.on('stats', () => socket.emit('stats', { connections, open: io.engine.clientsCount }));
  socket.on('raw', (text) => socket.conn.write(text));
  socket.on('binary', () => socket.emit('binary', Buffer.from([1, 2, 3])));
  // A WebSocket ping, below Engine.IO; "wsPong" tells that the client's pong came back.
  socket.on('wsPing', () => {
    const ws = socket.conn.transport.socket;
    ws.once('pong', () => socket.emit('wsPong'));
    ws.ping();
  });
  socket.on('drop', () => socket.conn.transport.socket.terminate());
  socket.on('engineClose', () => socket.conn.sendPacket('close'));
  socket.on('kick', () => socket.disconnect(true));
  socket.on('silence', () => silence(socket.conn));
  socket.on('refuseNext', () => { refuseNext = true; });
});

httpServer.listen(options.port, '127.0.0.1', () => {
  console.log(`READY ${httpServer.address().port}`);
});

process.stdin.on('end', () => process.exit(0));
process.stdin.resume();
