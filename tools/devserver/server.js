#!/usr/bin/env node
'use strict';
// Starts the game-server stand-in. See README.md for the flags and the control commands.
const { createDevServer } = require('./lib/devserver');
const { createLog } = require('./lib/log');

const USAGE = `usage: node server.js --port N [--host 127.0.0.1] [--ping-interval MS] [--ping-timeout MS]
                      [--fixtures DIR] [--exit-with-stdin] [--fresh-accounts]
  --port 0 picks a free port; the ready line names it.
  DEVSERVER_RECORD=FILE appends every envelope received to FILE, one JSON line each.`;

const FLAGS = {
  '--port': { key: 'port', value: (text) => integerIn(text, 0, 65535) },
  '--host': { key: 'host', value: (text) => text },
  '--ping-interval': { key: 'pingInterval', value: (text) => integerIn(text, 1, 3600000) },
  '--ping-timeout': { key: 'pingTimeout', value: (text) => integerIn(text, 1, 3600000) },
  '--fixtures': { key: 'fixturesDir', value: (text) => text },
  '--exit-with-stdin': { key: 'exitWithStdin', flag: true },
  '--fresh-accounts': { key: 'freshAccounts', flag: true },
};

function integerIn(text, low, high) {
  const value = /^\d+$/.test(text) ? Number(text) : NaN;
  if (!(value >= low && value <= high)) throw new Error(`expected an integer from ${low} to ${high}, got ${JSON.stringify(text)}`);
  return value;
}

function parseArgs(argv) {
  const options = {};
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--help' || argv[i] === '-h') return { help: true };
    const flag = FLAGS[argv[i]];
    if (flag === undefined) throw new Error(`unknown argument ${JSON.stringify(argv[i])}`);
    if (flag.flag) {
      options[flag.key] = true;
      continue;
    }
    if (i + 1 >= argv.length) throw new Error(`${argv[i]} needs a value`);
    try {
      options[flag.key] = flag.value(argv[++i]);
    } catch (e) {
      throw new Error(`${argv[i - 1]}: ${e.message}`);
    }
  }
  if (options.port === undefined) throw new Error('--port is required');
  return options;
}

async function main() {
  // A parent that stops reading our output must not end the server: the log is then lost, no more.
  process.stdout.on('error', () => {});
  process.stderr.on('error', () => {});
  let options;
  try {
    options = parseArgs(process.argv.slice(2));
  } catch (e) {
    process.stderr.write(`devserver: ${e.message}\n${USAGE}\n`);
    process.exit(2);
  }
  if (options.help) {
    process.stdout.write(`${USAGE}\n`);
    return;
  }
  const log = createLog();
  let server;
  let address;
  try {
    server = createDevServer({ ...options, recordPath: process.env.DEVSERVER_RECORD || undefined, log });
    address = await server.listen(options.port);
  } catch (e) {
    log.error(`devserver: ${e.message}`);
    process.exit(1);
  }
  const shown = address.host.includes(':') ? `[${address.host}]` : address.host;
  process.stdout.write(`devserver listening on ${shown}:${address.port}\n`);

  let stopping = false;
  const stop = (why) => {
    if (stopping) return;
    stopping = true;
    log.info(`devserver stopping: ${why}`);
    server.close().then(() => process.exit(0));
  };
  process.on('SIGTERM', () => stop('SIGTERM'));
  process.on('SIGINT', () => stop('SIGINT'));
  // A test that dies without stopping us closes our stdin; with this flag we go with it.
  if (options.exitWithStdin) {
    process.stdin.on('end', () => stop('stdin closed'));
    process.stdin.on('error', () => stop('stdin closed'));
    process.stdin.resume();
  }
}

main();
