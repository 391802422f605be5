'use strict';
// What the benchmarks' Node.js programs share: the npm packages of the stand-in's lockfile, and
// the start-up of a server the C++ side spawns the way it spawns the stand-in (e2e::DevServer):
// "--port 0 --exit-with-stdin", one ready line "<name> listening on 127.0.0.1:<port>".
const path = require('node:path');

const DEVSERVER = path.join(__dirname, '..', '..', 'tools', 'devserver');

function requireFromDevserver(name) {
  return require(require.resolve(name, { paths: [DEVSERVER] }));
}

// Reads "--port N" (0 picks a free one) and "--exit-with-stdin"; anything else is an error.
function serverArgs(argv) {
  const options = { port: 0, exitWithStdin: false };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === '--port') options.port = Number(argv[++i]);
    else if (argv[i] === '--exit-with-stdin') options.exitWithStdin = true;
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535) throw new Error('--port needs 0 to 65535');
  return options;
}

// Listens on loopback, prints the ready line, and ends with stdin when asked to.
function serve(name, httpServer, options, close = () => {}) {
  const stop = () => {
    close();
    process.exit(0);
  };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
  if (options.exitWithStdin) {
    process.stdin.on('end', stop);
    process.stdin.on('error', stop);
    process.stdin.resume();
  }
  httpServer.listen(options.port, '127.0.0.1', () => {
    process.stdout.write(`${name} listening on 127.0.0.1:${httpServer.address().port}\n`);
  });
}

function main(name, run) {
  try {
    run(serverArgs(process.argv.slice(2)));
  } catch (e) {
    process.stderr.write(`${name}: ${e.message}\n`);
    process.exit(2);
  }
}

module.exports = { DEVSERVER, requireFromDevserver, serve, main };
