'use strict';
// Faults scripted through the control channel, each for the next request of one action (or of
// any, "*"). A fault changes the answer in one of two phases: "shape" before the normal answer's
// entity tag and 304 decision are made (so a changed body gets its own tag), "deliver" after.

const ANY_ACTION = '*';
const NOT_JSON_TEXT = 'this is not JSON {';
const UNKNOWN_EVENT = { $type: 'unknownTestEvent' };
const MAX_DELAY_MS = 10 * 60 * 1000;

const KINDS = {
  delay: {
    check: (f) => (Number.isInteger(f.ms) && f.ms >= 0 && f.ms <= MAX_DELAY_MS ? null : `"ms" must be 0..${MAX_DELAY_MS}`),
    deliver: (answer, f) => { answer.delayMs = f.ms; },
  },
  withhold: {
    deliver: (answer) => { answer.withhold = true; },
  },
  // The whole answer as given: this status, this body (an object is sent as its JSON, a text as
  // it is, none as no body at all), and no entity tag or expiry unless "headers" adds them.
  status: {
    replacesAnswer: true,
    check: (f) => (Number.isInteger(f.status) && f.status >= 100 && f.status <= 599 ? null : '"status" must be 100..599'),
    shape: (answer, f) => {
      answer.statusCode = f.status;
      answer.body = f.body ?? null;
      answer.custom = true;
    },
  },
  notGzip: {
    deliver: (answer) => { answer.encoding = 'plain'; },
  },
  notJson: {
    deliver: (answer) => { answer.body = NOT_JSON_TEXT; },
  },
  unknownEvent: {
    shape: (answer) => {
      if (answer.body !== null && typeof answer.body === 'object') answer.body.events = [...(answer.body.events ?? []), UNKNOWN_EVENT];
    },
  },
  // Id 0 is never handed out by the client, so by default the answer matches no waiting request.
  wrongId: {
    check: (f) => (f.requestID === undefined || Number.isInteger(f.requestID) ? null : '"requestID" must be an integer'),
    deliver: (answer, f) => { answer.requestID = f.requestID ?? 0; },
  },
  // A normal answer with these headers set (text) or removed (null); any kind may carry them.
  headers: {
    check: (f) => (f.headers !== undefined ? null : '"headers" is required'),
  },
};

function checkHeaders(headers) {
  if (headers === undefined) return null;
  if (headers === null || typeof headers !== 'object' || Array.isArray(headers)) return '"headers" must be an object';
  for (const value of Object.values(headers)) {
    if (value !== null && typeof value !== 'string') return 'header values must be text or null';
  }
  return null;
}

function applyHeaders(answer, headers) {
  for (const [name, value] of Object.entries(headers ?? {})) {
    if (value === null) delete answer.headers[name];
    else answer.headers[name] = value;
  }
}

class FaultScript {
  constructor() {
    this._queue = [];
  }

  // Returns an error text for a fault that cannot be scripted, or null once it is queued.
  add(fault) {
    const kind = KINDS[fault.kind];
    if (kind === undefined) return `unknown fault kind ${JSON.stringify(fault.kind)}; known: ${Object.keys(KINDS).join(', ')}`;
    const action = fault.action ?? ANY_ACTION;
    if (typeof action !== 'string' || action === '') return '"action" must be a wire name or "*"';
    const problem = kind.check?.(fault) ?? checkHeaders(fault.headers);
    if (problem) return problem;
    this._queue.push({ ...fault, action });
    return null;
  }

  // The first scripted fault that matches, removed from the script.
  take(action) {
    const index = this._queue.findIndex((f) => f.action === ANY_ACTION || f.action === action);
    return index < 0 ? null : this._queue.splice(index, 1)[0];
  }

  pending() {
    return this._queue.map((f) => ({ ...f }));
  }

  clear() {
    this._queue = [];
  }
}

// Whether the request's handler is skipped: a request that failed was never carried out.
function replacesAnswer(fault) {
  return fault !== null && KINDS[fault.kind].replacesAnswer === true;
}

function shape(answer, fault) {
  if (fault) KINDS[fault.kind].shape?.(answer, fault);
}

function deliver(answer, fault) {
  if (!fault) return;
  KINDS[fault.kind].deliver?.(answer, fault);
  applyHeaders(answer, fault.headers);
}

module.exports = { FaultScript, replacesAnswer, shape, deliver, FAULT_KINDS: Object.keys(KINDS), NOT_JSON_TEXT, UNKNOWN_EVENT };
