'use strict';
// One handler per wire name. A handler gets the request's context and returns what the answer
// carries: {result, models?, events?}. Actions without a handler of their own are acknowledged.
//
// context: {fields, method, headers, world, link, log}; link is the connection's own state
// ({socketID, eio, lang}) and may be changed by a handler.

const HANDLERS = new Map(Object.entries({
  ...require('./account'),
}));

function acknowledge() {
  return { result: { status: 'ok' } };
}

function handlerFor(action) {
  return HANDLERS.get(action) ?? acknowledge;
}

module.exports = { handlerFor, actions: () => [...HANDLERS.keys()] };
