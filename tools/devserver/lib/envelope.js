'use strict';
const crypto = require('node:crypto');
const zlib = require('node:zlib');
const { MODEL_NAMES } = require('./world');

// The request travels as {requestID, method, headers, fields}, normally as the JSON text of that
// object; an already decoded object is taken too. Yields {envelope} or {error}.
function parseEnvelope(arg) {
  let value = arg;
  if (typeof arg === 'string') {
    try {
      value = JSON.parse(arg);
    } catch (e) {
      return { error: `not JSON: ${e.message}` };
    }
  }
  if (value === null || typeof value !== 'object' || Array.isArray(value)) return { error: 'not an object' };
  return { envelope: value };
}

// What is wrong with a decoded envelope, or null. The request id is checked apart, because
// without it no answer can be addressed at all.
function envelopeFault(envelope) {
  const { method, headers, fields } = envelope;
  if (method !== 'GET' && method !== 'POST') return `method ${JSON.stringify(method)}`;
  for (const [name, map] of [['headers', headers], ['fields', fields]]) {
    if (map === null || typeof map !== 'object' || Array.isArray(map)) return `${name} not an object`;
  }
  if (typeof fields.action !== 'string' || fields.action === '') return 'no action';
  return null;
}

function hasRequestID(envelope) {
  return Number.isInteger(envelope.requestID);
}

// Header names are lower case on the wire; a lenient lookup costs nothing.
function header(headers, name) {
  for (const [key, value] of Object.entries(headers ?? {})) {
    if (key.toLowerCase() === name) return value;
  }
  return undefined;
}

// The answer body: model snapshots in member order, then the events and the result.
function responseBody({ models = {}, events = [], result }) {
  const body = {};
  for (const name of MODEL_NAMES) {
    if (models[name] !== undefined) body[name] = models[name];
  }
  body.events = events;
  body.result = result;
  return body;
}

function gzipBase64(text) {
  return zlib.gzipSync(Buffer.from(text, 'utf8')).toString('base64');
}

function plainBase64(text) {
  return Buffer.from(text, 'utf8').toString('base64');
}

// Quoted like an HTTP entity tag; the client keeps it as opaque text.
function entityTag(text) {
  return `"${crypto.createHash('sha1').update(text, 'utf8').digest('hex').slice(0, 20)}"`;
}

// RFC 1123 in GMT ("Tue, 26 Dec 2023 06:44:00 GMT"): the date form the cache reads as a time with a
// zone and converts to UTC.
function httpDate(ms) {
  return new Date(ms).toUTCString();
}

module.exports = {
  parseEnvelope,
  envelopeFault,
  hasRequestID,
  header,
  responseBody,
  gzipBase64,
  plainBase64,
  entityTag,
  httpDate,
};
