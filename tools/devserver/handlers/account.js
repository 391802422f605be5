'use strict';
const crypto = require('node:crypto');

// Accounts and the devices signed into them. All accounts play in the one fixture world; what
// belongs to an account alone is its identity (user id, name, e-mail and Facebook links) and its
// devices, which every user model this link is answered with carries. Without the start flag
// --fresh-accounts every device plays the fixture account; with it a device identifier the run has
// not seen gets an account of its own without a name, as a real first start does. The fixture
// account can then be reached by a PIN mailed to its name or address (the mails are read with the
// control command "mail") or by the Facebook login linked to it.

const NAME_MIN = 3;
const NAME_MAX = 32;
// Names that belong to nobody here but count as taken, so that a test can hit a taken name.
const TAKEN_NAMES = ['Taken', 'Admin', 'Testplayer2'];
const WEB_PLATFORM = 17;
const FIRST_FRESH_USER_ID = 2001;

function secret() {
  return crypto.randomBytes(16).toString('hex');
}

// Every account has two devices elsewhere besides those that sign in: a phone and a browser.
function devicesElsewhere() {
  return [
    { name: 'Kitchen tablet', model: 'Galaxy Tab S9', platformID: 11, token: secret() },
    { name: 'Browser', model: 'WebGL', platformID: WEB_PLATFORM, token: secret() },
  ];
}

function accounts(world) {
  return world.domain('accounts', () => {
    // The fixture account's identity is the fixture user's, less what the handlers changed.
    const fixture = {
      fixture: true,
      changed: {},
      facebookToken: null,
      devices: devicesElsewhere(),
    };
    return { list: [fixture], byToken: new Map(), mails: [], nextUserID: FIRST_FRESH_USER_ID };
  });
}

function fixtureAccount(state) {
  return state.list[0];
}

// The account that signs in with this token: the one it was given to, else a new one (with
// --fresh-accounts) or the fixture account; the device joins its list.
function accountOfToken(world, token, fields) {
  const state = accounts(world);
  let account = state.byToken.get(token);
  if (account === undefined) {
    if (world.options.freshAccounts) {
      account = {
        fixture: false,
        changed: { userID: state.nextUserID++, name: '', email: '', hasEmail: false, hasFacebook: false },
        facebookToken: null,
        devices: devicesElsewhere(),
      };
      state.list.push(account);
    } else {
      account = fixtureAccount(state);
    }
    state.byToken.set(token, account);
  }
  if (!account.devices.some((device) => device.token === token)) {
    account.devices.push({
      name: String(fields.deviceName ?? 'Device'),
      model: String(fields.deviceModel ?? ''),
      platformID: Number(fields.platform ?? 0),
      token,
    });
  }
  return account;
}

function linkAccount(world, link) {
  return link.token === undefined ? undefined : accounts(world).byToken.get(link.token);
}

// The account's user id, name, e-mail and Facebook link.
function identity(world, account) {
  const user = account.fixture ? world.model('user') ?? {} : {};
  const of = (key, fallback) => (Object.hasOwn(account.changed, key) ? account.changed[key] : user[key] ?? fallback);
  return { userID: of('userID', 0), name: of('name', ''), email: of('email', ''), hasEmail: of('hasEmail', false) === true,
    hasFacebook: of('hasFacebook', false) === true };
}

function change(account, values) {
  Object.assign(account.changed, values);
}

// A user model as this link's account sees it.
function userFor(world, link, user) {
  const account = linkAccount(world, link);
  if (account === undefined || user === undefined || user === null) return user;
  return { ...user, ...account.changed };
}

// Every answer's user model is the link's account's.
function withAccountUser(handler) {
  return (context) => {
    const answer = handler(context);
    if (answer?.models?.user !== undefined) answer.models.user = userFor(context.world, context.link, answer.models.user);
    return answer;
  };
}

// The user model changed for this account, newer than the one the client holds.
function changedUser(world, link) {
  return userFor(world, link, world.patchModel('user', {}));
}

function refuse(log, action, msg) {
  log.warn(`${action}: ${msg}`);
  return { result: { status: 'error', msg } };
}

function nameOf(text) {
  return typeof text === 'string' ? text.trim() : '';
}

function takenNames(world) {
  return [...accounts(world).list.map((account) => identity(world, account).name).filter((name) => name !== ''), ...TAKEN_NAMES];
}

// The opening request of every connection: signs the device in and sends the whole world.
function initApp({ fields, world, link, log }) {
  if (fields.socketID !== undefined && fields.socketID !== link.socketID) {
    log.warn(`initApp: socketID ${JSON.stringify(fields.socketID)} is not this connection's ${link.socketID}`);
  }
  link.lang = fields.lang;
  const token = world.signIn(fields.udid, fields.token);
  link.token = token;
  accountOfToken(world, token, fields);
  return {
    models: world.snapshot(link.lang),
    result: { status: 'ok', hasActivePin: false, token },
  };
}

// Its answer carries fresh snapshots of every model.
function refresh({ world, link }) {
  return { models: world.snapshot(link.lang), result: { status: 'ok' } };
}

// A name is taken when an account or the reserved list has it, letter case aside; it is a unique
// prefix when no taken name starts with it.
function checkNameExists({ fields, world }) {
  const name = nameOf(fields.name).toLowerCase();
  const taken = takenNames(world).map((other) => other.toLowerCase());
  return {
    result: {
      status: 'ok',
      nameExists: taken.includes(name),
      credentialsExist: false,
      uniquePrefix: name !== '' && !taken.some((other) => other.startsWith(name)),
    },
  };
}

// "name" renames the account (a free name of 3 to 32 characters); any other field goes to
// `others` (the settings and tutorial steps of the one world).
function modifyUserWith(others) {
  return (context) => (context.fields.field === 'name' ? modifyUser(context) : others(context));
}

function modifyUser({ fields, world, link, log }) {
  const account = linkAccount(world, link);
  if (fields.field === 'name') {
    const name = nameOf(fields.value);
    if (name.length < NAME_MIN || name.length > NAME_MAX) return refuse(log, 'modifyUser', 'the name must have 3 to 32 characters');
    const own = account === undefined ? undefined : identity(world, account).name;
    if (takenNames(world).some((other) => other.toLowerCase() === name.toLowerCase() && other !== own)) {
      return refuse(log, 'modifyUser', 'the name is taken');
    }
    if (account === undefined) return { models: { user: world.patchModel('user', { name }) }, result: { status: 'ok' } };
    change(account, { name });
    return { models: { user: changedUser(world, link) }, result: { status: 'ok' } };
  }
  if (typeof fields.field !== 'string' || !['0', '1'].includes(fields.value)) return refuse(log, 'modifyUser', 'unknown change');
  const user = world.patchModel('user', { settings: { [fields.field]: fields.value === '1' } });
  return { models: { user: userFor(world, link, user) }, result: { status: 'ok' } };
}

// Mails a PIN to the account of that name or address; the control command "mail" reads it.
function sendDevicePin({ fields, world, log }) {
  const wanted = nameOf(fields.email).toLowerCase();
  const account = accounts(world).list.find((candidate) => {
    const { name, email, hasEmail } = identity(world, candidate);
    return wanted !== '' && (name.toLowerCase() === wanted || (hasEmail && email.toLowerCase() === wanted));
  });
  if (account === undefined) return refuse(log, 'sendDevicePin', 'no account has this name or address');
  const pin = String(crypto.randomInt(0, 10000)).padStart(4, '0');
  const { name, email, hasEmail } = identity(world, account);
  accounts(world).mails.push({ to: hasEmail ? email : name, pin, account, used: false });
  return { result: { status: 'ok' } };
}

function moveDevice(world, link, account) {
  const state = accounts(world);
  const previous = state.byToken.get(link.token);
  const own = previous?.devices.find((device) => device.token === link.token);
  if (previous !== undefined) previous.devices = previous.devices.filter((device) => device.token !== link.token);
  state.byToken.set(link.token, account);
  if (!account.devices.some((device) => device.token === link.token)) account.devices.push(own ?? { name: 'Device', model: '', platformID: 0, token: link.token });
}

// Signs this link's device into the account a mailed PIN was issued for; each PIN works once.
function addDeviceWithPin({ fields, world, link, log }) {
  const mail = accounts(world).mails.find((candidate) => !candidate.used && candidate.pin === fields.pin);
  if (mail === undefined) return refuse(log, 'addDeviceWithPin', 'this PIN is not valid');
  if (link.token === undefined) return refuse(log, 'addDeviceWithPin', 'the link has not signed in');
  mail.used = true;
  moveDevice(world, link, mail.account);
  return { models: { user: changedUser(world, link) }, result: { status: 'ok' } };
}

function addDeviceWithFacebook({ fields, world, link, log }) {
  const account = accounts(world).list.find((candidate) => candidate.facebookToken !== null && candidate.facebookToken === fields.facebookToken);
  if (account === undefined || link.token === undefined) return refuse(log, 'addDeviceWithFacebook', 'no account has this Facebook login');
  moveDevice(world, link, account);
  return { models: { user: changedUser(world, link) }, result: { status: 'ok' } };
}

function addCredentialsFacebook({ fields, world, link, log }) {
  const account = linkAccount(world, link);
  if (account === undefined || typeof fields.facebookToken !== 'string' || fields.facebookToken === '') {
    return refuse(log, 'addCredentialsFacebook', 'no Facebook login');
  }
  change(account, { hasFacebook: true });
  account.facebookToken = fields.facebookToken;
  return { models: { user: changedUser(world, link) }, result: { status: 'ok' } };
}

function addCredentials({ fields, world, link, log }) {
  const account = linkAccount(world, link);
  const email = nameOf(fields.email);
  if (account === undefined || !/^[^@\s]+@[^@\s]+\.[^@\s]+$/.test(email)) return refuse(log, 'addCredentials', 'not an e-mail address');
  change(account, { email, hasEmail: true });
  return { models: { user: changedUser(world, link) }, result: { status: 'ok' } };
}

function getDevices({ world, link, log }) {
  const account = linkAccount(world, link);
  if (account === undefined) return refuse(log, 'getDevices', 'the link has not signed in');
  return { result: { status: 'ok', devices: structuredClone(account.devices) } };
}

function deviceOf(account, token) {
  return account?.devices.find((device) => device.token === token);
}

function renameDevice({ fields, world, link, log }) {
  const device = deviceOf(linkAccount(world, link), fields.deviceToken);
  const name = nameOf(fields.name);
  if (device === undefined) return refuse(log, 'renameDevice', 'no such device');
  if (name.length < NAME_MIN || name.length > NAME_MAX) return refuse(log, 'renameDevice', 'the name must have 3 to 32 characters');
  device.name = name;
  return { result: { status: 'ok' } };
}

// Unlinks another device; the one asking stays.
function deleteDevice({ fields, world, link, log }) {
  const account = linkAccount(world, link);
  if (fields.deviceToken === link.token) return refuse(log, 'deleteDevice', 'this device cannot unlink itself');
  if (deviceOf(account, fields.deviceToken) === undefined) return refuse(log, 'deleteDevice', 'no such device');
  account.devices = account.devices.filter((device) => device.token !== fields.deviceToken);
  accounts(world).byToken.delete(fields.deviceToken);
  return { result: { status: 'ok' } };
}

// The mails sent in this run, for the control channel: [{to, pin}].
function mailbox(world) {
  return accounts(world).mails.map(({ to, pin }) => ({ to, pin }));
}

module.exports = {
  handlers: {
    initApp, refresh, checkNameExists, modifyUser, sendDevicePin, addDeviceWithPin, addDeviceWithFacebook,
    addCredentialsFacebook, addCredentials, getDevices, renameDevice, deleteDevice,
  },
  // The opening and the refresh, for the handlers that answer them with more.
  initApp,
  refresh,
  withAccountUser,
  modifyUserWith,
  mailbox,
};
