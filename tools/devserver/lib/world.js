'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

// The models in the order of the answer body's members; "i18n" is kept per language.
const MODEL_NAMES = ['user', 'town', 'map', 'group', 'wares', 'all', 'i18n', 'con'];
const FALLBACK_LANGUAGE = 'en';

function clone(value) {
  return value === undefined ? undefined : structuredClone(value);
}

function isPlainObject(value) {
  return value !== null && typeof value === 'object' && !Array.isArray(value);
}

// Objects merge member by member, anything else replaces, and null deletes the member.
function mergePatch(target, patch) {
  for (const [key, value] of Object.entries(patch)) {
    if (value === null) delete target[key];
    else if (isPlainObject(value) && isPlainObject(target[key])) mergePatch(target[key], value);
    else target[key] = clone(value);
  }
  return target;
}

function readFixtures(dir) {
  const models = {};
  const texts = {};
  for (const file of fs.readdirSync(dir)) {
    const match = /^(?:i18n-([a-z]{2})|([a-z]+))\.json$/.exec(file);
    if (!match) continue;
    const full = path.join(dir, file);
    let model;
    try {
      model = JSON.parse(fs.readFileSync(full, 'utf8'));
    } catch (e) {
      throw new Error(`fixture ${full}: ${e.message}`);
    }
    if (match[1]) texts[match[1]] = model;
    else if (MODEL_NAMES.includes(match[2]) && match[2] !== 'i18n') models[match[2]] = model;
  }
  return { models, texts };
}

// The one game world every account plays in, with the login tokens handed out during this run.
class World {
  // options: {freshAccounts}: a device identifier the run has not seen gets a nameless account.
  constructor(fixturesDir, options = {}) {
    this._dir = fixturesDir;
    this.options = { freshAccounts: options.freshAccounts === true };
    this.reset();
  }

  // Throws when a fixture file cannot be read; the world then stays as it was.
  reset() {
    const { models, texts } = readFixtures(this._dir);
    this._models = models;
    this._texts = texts;
    this._tokenByUdid = new Map();
    this._tokens = new Set();
    this._domains = new Map();
  }

  // The fixture folder, for the handlers that read fixtures of their own.
  fixturesDir() {
    return this._dir;
  }

  // State a handler domain keeps beside the models (the payment model, credited purchases):
  // made by `init` on first use, dropped by reset().
  domain(name, init) {
    if (!this._domains.has(name)) this._domains.set(name, init());
    return this._domains.get(name);
  }

  languages() {
    return Object.keys(this._texts);
  }

  // The text table of the requested language, or English when there is none for it.
  textsFor(lang) {
    const wanted = typeof lang === 'string' ? lang.toLowerCase() : '';
    return clone(this._texts[wanted] ?? this._texts[FALLBACK_LANGUAGE]);
  }

  model(name, lang) {
    if (!MODEL_NAMES.includes(name)) throw new RangeError(`unknown model "${name}"`);
    return name === 'i18n' ? this.textsFor(lang) : clone(this._models[name]);
  }

  snapshot(lang) {
    const models = {};
    for (const name of MODEL_NAMES) {
      const model = this.model(name, lang);
      if (model !== undefined) models[name] = model;
    }
    return models;
  }

  // null removes the model, so that answers leave it out.
  setModel(name, model, lang) {
    const store = this._storeFor(name, lang);
    if (model === null) delete store.models[store.key];
    else store.models[store.key] = clone(model);
    return clone(store.models[store.key]);
  }

  // A patch without its own "version" moves the version on by one, as a real change would.
  patchModel(name, patch, lang) {
    const store = this._storeFor(name, lang);
    const model = store.models[store.key] ?? { version: 0 };
    mergePatch(model, patch);
    if (!Object.hasOwn(patch, 'version')) model.version = (Number.isInteger(model.version) ? model.version : 0) + 1;
    store.models[store.key] = model;
    return clone(model);
  }

  // A token we issued keeps its account whatever the device says; otherwise each device
  // identifier gets one token for the run.
  signIn(udid, presentedToken) {
    const device = typeof udid === 'string' && udid !== '' ? udid : null;
    let token = typeof presentedToken === 'string' && this._tokens.has(presentedToken) ? presentedToken : null;
    token ??= device !== null ? this._tokenByUdid.get(device) : undefined;
    token ??= crypto.randomBytes(16).toString('hex');
    this._tokens.add(token);
    if (device !== null) this._tokenByUdid.set(device, token);
    return token;
  }

  tokenCount() {
    return this._tokens.size;
  }

  _storeFor(name, lang) {
    if (!MODEL_NAMES.includes(name)) throw new RangeError(`unknown model "${name}"`);
    if (name !== 'i18n') return { models: this._models, key: name };
    const key = typeof lang === 'string' && lang !== '' ? lang.toLowerCase() : FALLBACK_LANGUAGE;
    return { models: this._texts, key };
  }
}

module.exports = { World, MODEL_NAMES, mergePatch };
