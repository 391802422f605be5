#!/usr/bin/env node
'use strict';
// The peer of bench_roundtrip: the same request exchange with a server (the stand-in or the
// canned-answer server), done by the npm socket.io-client (from tools/devserver's lockfile) in
// Node. It sends the same envelope the client sends for the benchmark's request (a POST with one
// field and the model versions), waits for its "httpResponse" and decodes the body (base64,
// gunzip, JSON) as the client does.
// Usage: node bench/node/roundtrip-client.js --url http://127.0.0.1:PORT/ [--sequential N] [--in-flight M] [--batches B]
// Prints one JSON line per mode: {"mode", "count", "p50_us", "p90_us", "p99_us", "rps"}.
const zlib = require('node:zlib');
const { requireFromDevserver } = require('./common');

const { io } = requireFromDevserver('socket.io-client');

function parseArgs(argv) {
  const options = { sequential: 2000, inFlight: 32, batches: 100 };
  for (let i = 0; i < argv.length; i += 2) {
    const value = argv[i + 1];
    if (argv[i] === '--url') options.url = value;
    else if (argv[i] === '--sequential') options.sequential = Number(value);
    else if (argv[i] === '--in-flight') options.inFlight = Number(value);
    else if (argv[i] === '--batches') options.batches = Number(value);
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  if (!options.url) throw new Error('--url is required');
  return options;
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

function summary(mode, latenciesNs, elapsedNs) {
  const us = latenciesNs.map((ns) => Number(ns) / 1000).sort((a, b) => a - b);
  return {
    mode,
    count: us.length,
    p50_us: Number(percentile(us, 0.5).toFixed(1)),
    p90_us: Number(percentile(us, 0.9).toFixed(1)),
    p99_us: Number(percentile(us, 0.99).toFixed(1)),
    rps: Number((us.length / (Number(elapsedNs) / 1e9)).toFixed(1)),
  };
}

async function main() {
  const options = parseArgs(process.argv.slice(2));
  const socket = io(options.url, { transports: ['websocket'], reconnection: false });
  const waiting = new Map();
  let lastId = 0;
  socket.on('httpResponse', (answer) => {
    const done = waiting.get(answer.requestID);
    if (!done) return;
    waiting.delete(answer.requestID);
    const body = answer.response ? JSON.parse(zlib.gunzipSync(Buffer.from(answer.response, 'base64')).toString('utf8')) : null;
    done(body);
  });
  const send = (fields) => new Promise((resolve) => {
    const requestID = ++lastId;
    waiting.set(requestID, resolve);
    const all = { ...fields, i: '1', c: '1', a: '1', u: '1', t: '1', m: '1', g: '1', w: '-1' };
    socket.emit('httpRequest', JSON.stringify({ requestID, method: 'POST', headers: {}, fields: all }));
  });
  await new Promise((resolve, reject) => {
    socket.on('connect', resolve);
    socket.on('connect_error', reject);
  });
  await send({ action: 'initApp', udid: 'bench-node', udidType: 'OWN_RANDOM', platform: '11', socketID: `/#${socket.id}` });

  const ping = { action: 'benchPing', id: '1' };
  // Warm-up, so that both sides are past their first-use costs.
  for (let i = 0; i < 200; i++) await send(ping);

  let latencies = [];
  let start = process.hrtime.bigint();
  for (let i = 0; i < options.sequential; i++) {
    const t0 = process.hrtime.bigint();
    await send(ping);
    latencies.push(process.hrtime.bigint() - t0);
  }
  console.log(JSON.stringify(summary('sequential', latencies, process.hrtime.bigint() - start)));

  latencies = [];
  start = process.hrtime.bigint();
  for (let b = 0; b < options.batches; b++) {
    const t0 = process.hrtime.bigint();
    await Promise.all(Array.from({ length: options.inFlight }, () => send(ping).then(() => latencies.push(process.hrtime.bigint() - t0))));
  }
  console.log(JSON.stringify(summary(`in-flight ${options.inFlight}`, latencies, process.hrtime.bigint() - start)));
  socket.close();
}

main().catch((e) => {
  process.stderr.write(`roundtrip-node: ${e.message}\n`);
  process.exit(1);
});
