'use strict';
// One handler per wire name. A handler gets the request's context and returns what the answer
// carries: {result, models?, events?}. An action without a handler of its own is answered with
// the result of its request-table entry, and one the table does not know is acknowledged.
//
// context: {fields, method, headers, world, link, log, tableEntry}; link is the connection's own
// state ({socketID, eio, lang}) and may be changed by a handler; tableEntry is the request-table
// entry the request matched, or none.

const account = require('./account');
const store = require('./store');

const HANDLERS = new Map(Object.entries({
  ...account.handlers,
  ...require('./town'),
  ...require('./map'),
  ...require('./battle'),
  ...require('./social'),
  ...store,
  ...require('./group').handlers,
  ...require('./progression'),
}));
// A name is the account's; the rest of the player's changes are the world's.
HANDLERS.set('modifyUser', account.modifyUserWith(require('./progression').modifyUser));
// The payment model follows the opening in a models event of its answer.
HANDLERS.set('initApp', store.withPaymentPush(HANDLERS.get('initApp')));
// Every user model answered is the one of the link's account.
for (const [action, handler] of HANDLERS) HANDLERS.set(action, account.withAccountUser(handler));

function acknowledge() {
  return { result: { status: 'ok' } };
}

// `tableEntry`: the request-table entry the request matched, or none.
function handlerFor(action, tableEntry) {
  const own = HANDLERS.get(action);
  if (own !== undefined) return own;
  if (tableEntry) return () => ({ result: structuredClone(tableEntry.result) });
  return acknowledge;
}

module.exports = { handlerFor, actions: () => [...HANDLERS.keys()] };
