'use strict';
const { clientSocketID } = require('./link');
const { mailbox } = require('../handlers/account');
const group = require('../handlers/group');

// Commands of the control channel. Each takes the command object and yields the answer body;
// a ControlError becomes an error answer with its status. Commands may be asynchronous.

class ControlError extends Error {
  constructor(status, message) {
    super(message);
    this.status = status;
  }
}

// How long "drop" waits for the server side of a link to notice that it is gone.
const DROP_SETTLE_MS = 2000;

function createControl(env) {
  const { io, world, requestTable, requestChecks, eventTable, faults, stats, recorder, log } = env;

  const sockets = () => [...io.of('/').sockets.values()];

  // A socket is named by the id the client sees ("/#..."), its Socket.IO id or its Engine.IO id.
  function targets(name) {
    if (name === undefined) return sockets();
    if (typeof name !== 'string') throw new ControlError(400, '"socket" must be text');
    const found = sockets().filter((s) => clientSocketID(s) === name || s.id === name || s.conn.id === name);
    if (found.length === 0) throw new ControlError(404, `no connected socket ${JSON.stringify(name)}`);
    return found;
  }

  function describe(socket) {
    return {
      id: clientSocketID(socket),
      sid: socket.id,
      engineID: socket.conn.id,
      eio: socket.conn.protocol,
      transport: socket.conn.transport?.name,
      rooms: [...socket.rooms].filter((room) => room !== socket.id),
    };
  }

  // Abrupt: the TCP connection goes without a close frame, as when the network fails. Polling
  // has no lasting connection to cut, so there the engine connection is closed instead.
  function cut(socket) {
    const transport = socket.conn.transport;
    if (transport?.name === 'websocket' && typeof transport.socket?.terminate === 'function') transport.socket.terminate();
    else socket.conn.close();
  }

  function settled(socket) {
    if (socket.disconnected) return Promise.resolve();
    return new Promise((resolve) => {
      const timer = setTimeout(resolve, DROP_SETTLE_MS);
      socket.once('disconnect', () => {
        clearTimeout(timer);
        resolve();
      });
    });
  }

  function modelName(cmd) {
    if (typeof cmd.name !== 'string') throw new ControlError(400, '"name" must be a model name');
    return cmd.name;
  }

  function modelChange(change) {
    try {
      return change();
    } catch (e) {
      throw new ControlError(400, e.message);
    }
  }

  function batchOf(cmd) {
    if (cmd.batch === undefined) throw new ControlError(400, '"batch" is required');
    if (typeof cmd.batch !== 'string') return cmd.batch;
    try {
      return JSON.parse(cmd.batch);
    } catch (e) {
      throw new ControlError(400, `"batch" text is not JSON: ${e.message}`);
    }
  }

  const COMMANDS = {
    state: () => ({
      sockets: sockets().map(describe),
      connections: stats.connections(),
      requests: stats.requests(),
      faults: faults.pending(),
      tokens: world.tokenCount(),
      languages: world.languages(),
      requestChecks: requestChecks.state(),
    }),

    // With "enabled": true, requests in the request table are also held to its values; with
    // "answers": "table" each is answered with its entry's result (not by its handler from the
    // world), "world" goes back to the handlers.
    checkRequests: (cmd) => {
      if (typeof cmd.enabled !== 'boolean') throw new ControlError(400, '"enabled" must be true or false');
      if (cmd.answers !== undefined && cmd.answers !== 'table' && cmd.answers !== 'world') {
        throw new ControlError(400, '"answers" must be "table" or "world"');
      }
      requestChecks.enabled = cmd.enabled;
      if (cmd.answers !== undefined) requestChecks.tableAnswers = cmd.answers === 'table';
      return { checkRequests: requestChecks.enabled, answers: requestChecks.tableAnswers ? 'table' : 'world', entries: requestTable.size() };
    },

    drop: async (cmd) => {
      const chosen = targets(cmd.socket);
      const done = Promise.all(chosen.map(settled));
      for (const socket of chosen) {
        if (cmd.gentle === true) socket.disconnect(true);
        else cut(socket);
      }
      await done;
      return { dropped: chosen.map(clientSocketID) };
    },

    fault: (cmd) => {
      const { cmd: _, ...fault } = cmd;
      const problem = faults.add(fault);
      if (problem) throw new ControlError(400, problem);
      return { pending: faults.pending().length };
    },

    push: (cmd) => {
      const batch = batchOf(cmd);
      const chosen = targets(cmd.socket);
      for (const socket of chosen) socket.emit('serverEvents', batch);
      return { pushed: chosen.map(clientSocketID) };
    },

    // The table's sample events as one batch: of "types" in that order, or of every type.
    pushEvents: (cmd) => {
      if (cmd.types !== undefined && (!Array.isArray(cmd.types) || !cmd.types.every((t) => typeof t === 'string'))) {
        throw new ControlError(400, '"types" must be an array of event type names');
      }
      let batch;
      try {
        batch = eventTable.batch(cmd.types);
      } catch (e) {
        throw new ControlError(400, e.message);
      }
      const chosen = targets(cmd.socket);
      for (const socket of chosen) socket.emit('serverEvents', batch);
      return { pushed: chosen.map(clientSocketID), events: batch.map((event) => event.$type) };
    },

    setModel: (cmd) => {
      if (cmd.model === undefined || (cmd.model !== null && typeof cmd.model !== 'object')) {
        throw new ControlError(400, '"model" must be an object or null');
      }
      return { model: modelChange(() => world.setModel(modelName(cmd), cmd.model, cmd.lang)) ?? null };
    },

    patchModel: (cmd) => {
      if (cmd.patch === null || typeof cmd.patch !== 'object' || Array.isArray(cmd.patch)) {
        throw new ControlError(400, '"patch" must be an object');
      }
      return { model: modelChange(() => world.patchModel(modelName(cmd), cmd.patch, cmd.lang)) };
    },

    // The record file holds every envelope received before this command once it is answered.
    flushRecord: async () => {
      await recorder.flush();
      return { flushed: true };
    },

    // The PINs the stand-in mailed, oldest first.
    mail: () => ({ mails: mailbox(world) }),

    getModel: (cmd) => ({ model: modelChange(() => world.model(modelName(cmd), cmd.lang)) ?? null }),

    // The own group's war: "phase" "start" or "end", pushed to every socket or to "socket".
    groupWar: (cmd) => {
      const batch = modelChange(() => group.groupWar(world, cmd.phase));
      const chosen = targets(cmd.socket);
      for (const socket of chosen) socket.emit('serverEvents', batch);
      return { pushed: chosen.map(clientSocketID), events: batch.map((event) => event.$type) };
    },

    // The player without a group and with the lawyer built, pushed like groupWar.
    playerWithoutGroup: (cmd) => {
      const batch = modelChange(() => group.playerWithoutGroup(world));
      const chosen = targets(cmd.socket);
      for (const socket of chosen) socket.emit('serverEvents', batch);
      return { pushed: chosen.map(clientSocketID), events: batch.map((event) => event.$type) };
    },

    reset: () => {
      group.reset(world);
      modelChange(() => world.reset());
      modelChange(() => requestTable.reload());
      requestChecks.reset();
      modelChange(() => eventTable.reload());
      faults.clear();
      stats.reset();
      return { reset: true };
    },
  };

  async function run(cmd) {
    try {
      if (cmd === null || typeof cmd !== 'object' || Array.isArray(cmd)) throw new ControlError(400, 'a command is a JSON object');
      const command = COMMANDS[cmd.cmd];
      if (command === undefined) {
        throw new ControlError(400, `unknown command ${JSON.stringify(cmd.cmd)}; known: ${Object.keys(COMMANDS).join(', ')}`);
      }
      return { status: 200, body: await command(cmd) };
    } catch (e) {
      if (e instanceof ControlError) return { status: e.status, body: { error: e.message } };
      log.error(`control ${JSON.stringify(cmd?.cmd)} failed: ${e.stack ?? e}`);
      return { status: 500, body: { error: String(e.message ?? e) } };
    }
  }

  return { run, commands: () => Object.keys(COMMANDS) };
}

module.exports = { createControl };
