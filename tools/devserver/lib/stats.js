'use strict';

// Counts since the start or the last reset: connections by Engine.IO revision, requests by action.
class Stats {
  constructor() {
    this.reset();
  }

  reset() {
    this._connections = { total: 0, eio3: 0, eio4: 0 };
    this._requests = { total: 0, byAction: {} };
  }

  countConnection(revision) {
    this._connections.total += 1;
    if (revision === 3) this._connections.eio3 += 1;
    else this._connections.eio4 += 1;
  }

  // A request without a usable action counts under "(invalid)".
  countRequest(action) {
    const key = action || '(invalid)';
    this._requests.total += 1;
    this._requests.byAction[key] = (this._requests.byAction[key] ?? 0) + 1;
  }

  connections() {
    return { ...this._connections };
  }

  requests() {
    return { total: this._requests.total, byAction: { ...this._requests.byAction } };
  }
}

module.exports = { Stats };
