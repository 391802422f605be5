'use strict';
const {
  parseEnvelope, envelopeFault, hasRequestID, header, responseBody, gzipBase64, plainBase64, entityTag, httpDate,
} = require('./envelope');
const { replacesAnswer, shape, deliver } = require('./faults');
const { handlerFor } = require('../handlers');

const GLOBAL_ROOM = 'global';

// The id the client builds its "socketID" from: Engine.IO 3 clients know only the Engine.IO
// session id, revision 4 clients the Socket.IO id from the connect packet.
function clientSocketID(socket) {
  return `/#${socket.conn.protocol === 3 ? socket.conn.id : socket.id}`;
}

// Serves one client connection. env: {world, faults, recorder, stats, log, timers, maxAgeMs}.
function attachLink(socket, env) {
  // `host`: the address the client reached us at, for the addresses of the stand-in's own files.
  const link = {
    socketID: clientSocketID(socket), eio: socket.conn.protocol, lang: undefined, host: socket.handshake.headers.host,
  };
  const { log } = env;

  // A fault in our own handling must cost that one message, never the process.
  const guarded = (event, handler) => (...args) => {
    try {
      handler(...args);
    } catch (e) {
      log.error(`${event} from ${link.socketID}: ${e.stack ?? e}`);
    }
  };
  const record = (event, arg, text) => env.recorder.write({ socket: link.socketID, eio: link.eio, event, arg, text });

  socket.on('httpRequest', guarded('httpRequest', (arg) => onHttpRequest(arg)));
  for (const [event, change] of [['joinRoom', 'join'], ['leaveRoom', 'leave']]) {
    socket.on(event, guarded(event, (room) => {
      record(event, room);
      if (room !== GLOBAL_ROOM) {
        log.warn(`${event} from ${link.socketID}: unknown room ${JSON.stringify(room)}`);
        return;
      }
      socket[change](room);
    }));
  }
  socket.onAny((event) => {
    if (!['httpRequest', 'joinRoom', 'leaveRoom'].includes(event)) log.warn(`unknown event ${JSON.stringify(event)} from ${link.socketID}`);
  });

  function onHttpRequest(arg) {
    const receivedAt = Date.now();
    const envelope = acceptEnvelope(arg);
    if (envelope === null) return;
    const problem = envelopeFault(envelope);
    const action = problem ? null : envelope.fields.action;
    env.stats.countRequest(action);
    const fault = action === null ? null : env.faults.take(action);
    // The answer as it is built up; "custom" marks one that a fault gave whole.
    const answer = {
      requestID: envelope.requestID,
      statusCode: 200,
      headers: { 'x-server-in': String(receivedAt) },
      body: null,
      encoding: 'gzip',
      delayMs: 0,
      withhold: false,
      custom: false,
    };
    if (problem) {
      log.warn(`httpRequest #${envelope.requestID} from ${link.socketID}: ${problem}`);
      answer.statusCode = 400;
    } else {
      const tableEntry = checkAgainstTable(envelope);
      if (!replacesAnswer(fault)) answer.body = runHandler(envelope, answer, tableEntry);
      shape(answer, fault);
      if (!answer.custom) addCacheHeaders(envelope, answer, receivedAt);
    }
    deliver(answer, fault);
    const what = `#${envelope.requestID} ${action ?? '?'} ${envelope.method}${fault ? ` (fault ${fault.kind})` : ''}`;
    // A send time that the fault set or removed is the fault's to keep.
    const stampOut = !(fault?.headers && Object.hasOwn(fault.headers, 'x-server-out'));
    if (answer.withhold) {
      log.info(`${what}: answer withheld`);
      return;
    }
    const send = () => {
      if (stampOut) answer.headers['x-server-out'] = String(Date.now());
      socket.emit('httpResponse', wireAnswer(answer));
      log.info(`${what} -> ${answer.statusCode}`);
    };
    if (answer.delayMs > 0) env.timers.after(answer.delayMs, guarded('httpResponse', send));
    else send();
  }

  // Records the envelope and yields it, or null when no answer can be addressed.
  function acceptEnvelope(arg) {
    const { envelope, error } = parseEnvelope(arg);
    // The envelope is recorded from the text it came as, which the recorder parses off this thread.
    if (envelope !== undefined && typeof arg === 'string') record('httpRequest', undefined, arg);
    else record('httpRequest', envelope ?? arg);
    const why = error ?? (hasRequestID(envelope) ? null : 'no integer requestID');
    if (why === null) return envelope;
    log.warn(`httpRequest from ${link.socketID} dropped: ${why}`);
    return null;
  }

  // Holds the request against its table entry and records what differs; yields the entry, or
  // null for an action the table does not know.
  function checkAgainstTable(envelope) {
    const outcome = env.requestTable.check(envelope, { values: env.requestChecks.enabled });
    if (outcome === null) return null;
    env.requestChecks.record(envelope, link.socketID, outcome);
    if (outcome.problems.length > 0) {
      log.warn(`httpRequest #${envelope.requestID} ${envelope.fields.action} from ${link.socketID} differs from ${outcome.entry.className}: ${outcome.problems.join('; ')}`);
    }
    return outcome.entry;
  }

  function runHandler(envelope, answer, tableEntry) {
    const { fields, method, headers } = envelope;
    // Pushes a batch of events to the other sockets in a room.
    const pushToRoom = (room, batch) => socket.to(room).emit('serverEvents', batch);
    try {
      // The opening stays the world's: it signs the client in.
      const fromTable = env.requestChecks.tableAnswers && tableEntry && fields.action !== 'initApp';
      const handler = fromTable ? () => ({ result: structuredClone(tableEntry.result) }) : handlerFor(fields.action, tableEntry);
      const handled = handler({ fields, method, headers, world: env.world, link, log, tableEntry, pushToRoom });
      // A handler may let its GET answer expire sooner: a list that changes while the client looks.
      if (Number.isInteger(handled?.maxAgeMs)) answer.maxAgeMs = handled.maxAgeMs;
      return responseBody(handled);
    } catch (e) {
      log.error(`handler of ${fields.action} failed: ${e.stack ?? e}`);
      answer.statusCode = 500;
      return null;
    }
  }

  // Only answers to GET requests may be cached; an unchanged one is answered 304 without body.
  function addCacheHeaders(envelope, answer, receivedAt) {
    if (envelope.method !== 'GET' || answer.statusCode !== 200 || answer.body === null) return;
    const tag = entityTag(JSON.stringify(answer.body));
    if (header(envelope.headers, 'if-none-match') === tag) {
      answer.statusCode = 304;
      answer.body = null;
      return;
    }
    answer.headers.etag = tag;
    answer.headers.expires = httpDate(receivedAt + (answer.maxAgeMs ?? env.maxAgeMs));
  }

  return link;
}

function wireAnswer({ requestID, statusCode, headers, body, encoding }) {
  const wire = { requestID, statusCode, headers };
  if (body !== null) {
    const text = typeof body === 'string' ? body : JSON.stringify(body);
    wire.response = encoding === 'plain' ? plainBase64(text) : gzipBase64(text);
  }
  return wire;
}

module.exports = { attachLink, clientSocketID, GLOBAL_ROOM };
