'use strict';

// The opening request of every connection: signs the device in and sends the whole world.
function initApp({ fields, world, link, log }) {
  if (fields.socketID !== undefined && fields.socketID !== link.socketID) {
    log.warn(`initApp: socketID ${JSON.stringify(fields.socketID)} is not this connection's ${link.socketID}`);
  }
  link.lang = fields.lang;
  const token = world.signIn(fields.udid, fields.token);
  return {
    models: world.snapshot(link.lang),
    result: { status: 'ok', hasActivePin: false, token },
  };
}

// Its answer carries fresh snapshots of every model.
function refresh({ world, link }) {
  return { models: world.snapshot(link.lang), result: { status: 'ok' } };
}

module.exports = { initApp, refresh };
