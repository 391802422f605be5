'use strict';
const assert = require('node:assert/strict');
const { describe, it } = require('node:test');
const { connect, decodeBody } = require('../testkit/harness');
const { standInForSuite } = require('./standin');

async function ask(client, fields) {
  return decodeBody(await client.request(fields));
}

describe('accounts and devices', () => {
  const standIn = standInForSuite(() => ({ freshAccounts: true }));

  it('gives a new device a nameless account that takes a free name', async () => {
    const opening = await ask(standIn.client, { action: 'initApp', udid: 'fresh-1', deviceName: 'Desk', deviceModel: 'PC', platform: '2' });
    assert.equal(opening.user.name, '');
    assert.notEqual(opening.user.userID, 1001);
    const check = async (name) => (await ask(standIn.client, { action: 'checkNameExists', name })).result;
    assert.deepEqual(await check('testplayer'), { status: 'ok', nameExists: true, credentialsExist: false, uniquePrefix: false });
    assert.deepEqual(await check('Test'), { status: 'ok', nameExists: false, credentialsExist: false, uniquePrefix: false });
    assert.deepEqual(await check('Newcomer'), { status: 'ok', nameExists: false, credentialsExist: false, uniquePrefix: true });
    assert.equal((await ask(standIn.client, { action: 'modifyUser', field: 'name', value: 'Taken' })).result.status, 'error');
    assert.equal((await ask(standIn.client, { action: 'modifyUser', field: 'name', value: 'ab' })).result.status, 'error');
    const named = await ask(standIn.client, { action: 'modifyUser', field: 'name', value: ' Newcomer ' });
    assert.equal(named.user.name, 'Newcomer');
    assert.equal((await check('newcomer')).nameExists, true);
    const music = await ask(standIn.client, { action: 'modifyUser', field: 'music', value: '0' });
    assert.deepEqual([music.user.name, music.user.settings.music], ['Newcomer', false]);
  });

  it('signs a device into the account a mailed PIN was issued for, once', async () => {
    const other = await connect(standIn.server.url);
    try {
      await ask(other, { action: 'initApp', udid: 'fresh-2', deviceName: 'Laptop', deviceModel: 'X1', platform: '2' });
      assert.equal((await ask(other, { action: 'sendDevicePin', email: 'nobody' })).result.status, 'error');
      assert.equal((await ask(other, { action: 'sendDevicePin', email: 'Testplayer' })).result.status, 'ok');
      const { mails } = (await standIn.server.control({ cmd: 'mail' })).body;
      const { pin } = mails.at(-1);
      assert.match(pin, /^\d{4}$/);
      assert.equal((await ask(other, { action: 'addDeviceWithPin', pin: pin === '0000' ? '0001' : '0000' })).result.status, 'error');
      const signedIn = await ask(other, { action: 'addDeviceWithPin', pin });
      assert.deepEqual([signedIn.result.status, signedIn.user.name, signedIn.user.userID], ['ok', 'Testplayer', 1001]);
      assert.equal((await ask(other, { action: 'addDeviceWithPin', pin })).result.status, 'error', 'a PIN works once');
      const linked = await ask(other, { action: 'addCredentials', email: 'player@example.org' });
      assert.deepEqual([linked.user.hasEmail, linked.user.email], [true, 'player@example.org']);
      const facebook = await ask(other, { action: 'addCredentialsFacebook', facebookToken: 'fb-1' });
      assert.equal(facebook.user.hasFacebook, true);
      assert.equal((await ask(standIn.client, { action: 'addDeviceWithFacebook', facebookToken: 'fb-2' })).result.status, 'error');
      const byFacebook = await ask(standIn.client, { action: 'addDeviceWithFacebook', facebookToken: 'fb-1' });
      assert.equal(byFacebook.user.userID, 1001);
    } finally {
      other.close();
    }
  });

  it('lists, renames and unlinks devices, but never the one asking', async () => {
    const client = await connect(standIn.server.url);
    try {
      const own = (await ask(client, { action: 'initApp', udid: 'fresh-3', deviceName: 'Pad', deviceModel: 'P1', platform: '11' })).result.token;
      await ask(client, { action: 'sendDevicePin', email: 'player@example.org' });
      const { mails } = (await standIn.server.control({ cmd: 'mail' })).body;
      assert.equal(mails.at(-1).to, 'player@example.org');
      await ask(client, { action: 'addDeviceWithPin', pin: mails.at(-1).pin });
      const devices = (await ask(client, { action: 'getDevices' })).result.devices;
      assert.deepEqual(devices.map((d) => d.platformID).sort((a, b) => a - b), [2, 2, 11, 11, 17], 'the fixture account\'s two, the two signed in before and this one');
      assert.ok(devices.some((d) => d.token === own));
      const web = devices.find((d) => d.platformID === 17);
      const phone = devices.find((d) => d.platformID === 11 && d.token !== own);
      assert.equal((await ask(client, { action: 'renameDevice', deviceToken: phone.token, name: 'Kitchen' })).result.status, 'ok');
      assert.equal((await ask(client, { action: 'renameDevice', deviceToken: phone.token, name: 'ab' })).result.status, 'error');
      assert.equal((await ask(client, { action: 'deleteDevice', deviceToken: own })).result.status, 'error');
      assert.equal((await ask(client, { action: 'deleteDevice', deviceToken: web.token })).result.status, 'ok');
      const after = (await ask(client, { action: 'getDevices' })).result.devices;
      assert.deepEqual(after.find((d) => d.token === phone.token).name, 'Kitchen');
      assert.equal(after.some((d) => d.token === web.token), false);
    } finally {
      client.close();
    }
  });
});

describe('accounts without the start flag', () => {
  const standIn = standInForSuite();

  it('plays every device on the fixture account', async () => {
    const opening = await ask(standIn.client, { action: 'initApp', udid: 'any' });
    assert.deepEqual([opening.user.name, opening.user.userID], ['Testplayer', 1001]);
  });
});
