'use strict';
// The set-up most of these suites share: a stand-in in this process on a free port with one
// socket.io client connected to it. Node's test runner loads this file as a test file too (it sits
// under test/); it defines no tests, so that run passes without doing anything.
const { before, after } = require('node:test');
const { startServer, connect } = require('../testkit/harness');

// The stand-in and its client; close() closes both. A client that cannot connect leaves no
// server behind.
async function startWithClient(options = {}) {
  const server = await startServer(options);
  let client;
  try {
    client = await connect(server.url);
  } catch (error) {
    await server.close();
    throw error;
  }
  return {
    server,
    client,
    close: async () => {
      client.close();
      await server.close();
    },
  };
}

// For a suite: started before its first test and closed after its last. `options` is called then,
// so that it may use what an earlier before() hook of the suite made (a fixtures folder). The
// returned object's `server` and `client` are set from the first test on.
function standInForSuite(options = () => ({})) {
  const link = { server: null, client: null };
  let started = null;
  before(async () => {
    started = await startWithClient(options());
    link.server = started.server;
    link.client = started.client;
  });
  after(() => started?.close());
  return link;
}

module.exports = { startWithClient, standInForSuite };
