'use strict';
const net = require('node:net');

// The stand-in serves fixture tokens and takes control commands without any authentication, so it
// must never be reachable from another machine.

function isLoopbackAddress(address) {
  if (net.isIPv4(address)) return address.split('.')[0] === '127';
  if (net.isIPv6(address)) {
    const lower = address.toLowerCase();
    if (lower === '::1') return true;
    const mapped = /^::ffff:(\d+\.\d+\.\d+\.\d+)$/.exec(lower);
    return mapped !== null && isLoopbackAddress(mapped[1]);
  }
  return false;
}

// A host name is accepted only when it is "localhost"; the bound address is checked again after
// listening, because "localhost" can resolve to anything the resolver says.
function isLoopbackHost(host) {
  return host === 'localhost' || isLoopbackAddress(host);
}

module.exports = { isLoopbackAddress, isLoopbackHost };
