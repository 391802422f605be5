'use strict';
const assert = require('node:assert/strict');
const crypto = require('node:crypto');
const { describe, it } = require('node:test');
const { decodeBody } = require('../testkit/harness');
const { standInForSuite } = require('./standin');
const { TEST_STORE_KEY } = require('../handlers/store');

const sign = (data) => crypto.createHmac('sha256', TEST_STORE_KEY).update(data).digest('base64');

function googleReceipt(orderId, productId) {
  const json = JSON.stringify({ orderId, productId, purchaseState: 0 });
  return { action: 'payGooglePayment', receiptJsonString: json, signature: sign(json) };
}

function token(content) {
  const body = Buffer.from(JSON.stringify(content)).toString('base64');
  return `${body}.${sign(body)}`;
}

const paymentOf = (body) => body.events.find((e) => e.$type === 'modelsEvent')?.payment;

describe('store purchases', () => {
  const standIn = standInForSuite();

  it('the opening carries the payment model in a models event', async () => {
    const body = decodeBody(await standIn.client.request({ action: 'initApp', udid: 'shop-1' }));
    const payment = paymentOf(body);
    assert.equal(payment.offer.offerID, 12);
    assert.deepEqual(payment.products.map((p) => p.productID), ['coins.small', 'coins.collection', 'coins.large']);
  });

  it('credits a verified receipt once per transaction and refuses what the store did not sign', async () => {
    const first = decodeBody(await standIn.client.request(googleReceipt('GPA.1', 'com.kelm.brask.coins.small')));
    assert.equal(first.result.status, 'ok');
    assert.equal(first.user.coin, 250 + 110, 'the coins and their 10% bonus');
    const again = decodeBody(await standIn.client.request(googleReceipt('GPA.1', 'com.kelm.brask.coins.small')));
    assert.deepEqual([again.result.status, again.user], ['ok', undefined]);
    for (const fields of [
      { ...googleReceipt('GPA.2', 'com.kelm.brask.coins.small'), signature: sign('other') },
      googleReceipt('GPA.3', 'com.kelm.brask.unknown'),
      { action: 'payGooglePayment', receiptJsonString: 'not json', signature: sign('not json') },
      { action: 'payAmazonPayment', amazonUserID: 'u', receiptID: 'no.token' },
      { action: 'payApplePayment', receipt: `${token({ transactionID: 'A.1', productId: 'com.kelm.brask.coins.large' })}x` },
    ]) {
      const refused = decodeBody(await standIn.client.request(fields));
      assert.deepEqual([refused.result.status, refused.user], ['error', undefined], JSON.stringify(fields));
    }
    const apple = decodeBody(await standIn.client.request({
      action: 'payApplePayment', receipt: token({ transactionID: 'A.2', productId: 'com.kelm.braskMac.coins.large' }),
    }));
    assert.equal(apple.user.coin, 360 + 750);
    const amazon = decodeBody(await standIn.client.request({
      action: 'payAmazonPayment', amazonUserID: 'amzn', receiptID: token({ transactionID: 'Z.1', productId: 'com.kelm.brask.coins.small' }),
    }));
    assert.equal(amazon.user.coin, 1110 + 110);
  });

  it('collects a due collection once and then waits a day', async () => {
    const collected = decodeBody(await standIn.client.request({ action: 'collectCollection', productID: 'coins.collection' }));
    assert.equal(collected.result.status, 'ok');
    assert.equal(collected.user.coin, 1220 + 100);
    const product = paymentOf(collected).products.find((p) => p.productID === 'coins.collection');
    assert.ok(Date.parse(product.dtNextCollection) > Date.now());
    for (const productID of ['coins.collection', 'coins.small']) {
      const refused = decodeBody(await standIn.client.request({ action: 'collectCollection', productID }));
      assert.equal(refused.result.status, 'error', productID);
    }
  });
});

describe('items bought with coins', () => {
  const standIn = standInForSuite();

  it('pays items from the coins and refuses what the coins do not cover', async () => {
    const duration = decodeBody(await standIn.client.request({ action: 'buyDurationItem', type: 'doubleProduction' }));
    assert.equal(duration.user.coin, 250 - 30);
    assert.ok(Date.parse(duration.user.durationItems.doubleProduction) > Date.now() + 86000 * 1000);
    const premium = decodeBody(await standIn.client.request({ action: 'buyPremiumItem', type: 'jobExtra' }));
    assert.deepEqual([premium.user.coin, premium.user.premiumItems.jobExtra], [220 - 150, true]);
    const skin = decodeBody(await standIn.client.request({ action: 'buySkinItem', type: 'desert' }));
    assert.deepEqual([skin.result.status, skin.result.msg, skin.user], ['error', 'too few coins', undefined]);
  });

  it('switches an owned skin on and refuses one not owned', async () => {
    await standIn.server.control({ cmd: 'patchModel', name: 'user', patch: { coin: 500 } });
    const bought = decodeBody(await standIn.client.request({ action: 'buySkinItem', type: 'desert' }));
    assert.deepEqual(bought.user.skinItems, { default: true, desert: false });
    const active = decodeBody(await standIn.client.request({ action: 'activateSkinItem', type: 'desert' }));
    assert.deepEqual(active.user.skinItems, { default: false, desert: true });
    const refused = decodeBody(await standIn.client.request({ action: 'activateSkinItem', type: 'jungle' }));
    assert.equal(refused.result.status, 'error');
  });
});
