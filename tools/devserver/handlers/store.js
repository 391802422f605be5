'use strict';
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');

// The shop: app-store purchases verified and credited, coin collections, and the items bought with
// coins. The payment model is no model of the answers: it reaches the client only in a models
// event, first right after "initApp", then after each change. The store's test key signs the
// desktop store's receipts (DEVSERVER_STORE_KEY, or the test key below, which the client's
// window tests put in their services scripts too).

const TEST_STORE_KEY = 'vorl-desktop-store-test-key';
const BUNDLES = ['com.kelm.braskMac.', 'com.kelm.brask.'];
const DAY_MS = 24 * 3600 * 1000;

function storeKey() {
  return process.env.DEVSERVER_STORE_KEY || TEST_STORE_KEY;
}

function sign(data) {
  return crypto.createHmac('sha256', storeKey()).update(data).digest('base64');
}

function signatureMatches(data, signature) {
  const expected = Buffer.from(sign(data));
  const given = Buffer.from(String(signature));
  return expected.length === given.length && crypto.timingSafeEqual(expected, given);
}

function payment(world) {
  return world.domain('payment', () => {
    const file = path.join(world.fixturesDir(), 'payment.json');
    const model = fs.existsSync(file) ? JSON.parse(fs.readFileSync(file, 'utf8')) : { version: 1, offer: {}, products: [] };
    return { model, credited: new Set() };
  });
}

function paymentEvent(state) {
  return { $type: 'modelsEvent', payment: structuredClone(state.model) };
}

function changedPayment(state) {
  state.model.version = (Number.isInteger(state.model.version) ? state.model.version : 0) + 1;
  return paymentEvent(state);
}

function refuse(log, action, msg) {
  log.warn(`${action}: ${msg}`);
  return { result: { status: 'error', msg } };
}

// The server product of a store product id ("com.kelm.brask." + the product id; the starter
// product has store variants of its own).
function productOfStoreId(state, storeId) {
  const bundle = BUNDLES.find((prefix) => typeof storeId === 'string' && storeId.startsWith(prefix));
  if (bundle === undefined) return undefined;
  let id = storeId.slice(bundle.length);
  if (id === 'starterAmazon' || id === 'starterIOS') id = 'starter';
  return state.model.products?.find((product) => product.productID === id);
}

// "<base64 of JSON {transactionID, productId, ...}>.<signature of the base64 text>", or null.
function readToken(token) {
  if (typeof token !== 'string') return null;
  const dot = token.lastIndexOf('.');
  if (dot <= 0) return null;
  const body = token.slice(0, dot);
  if (!signatureMatches(body, token.slice(dot + 1))) return null;
  try {
    const content = JSON.parse(Buffer.from(body, 'base64').toString('utf8'));
    return typeof content?.transactionID === 'string' && typeof content?.productId === 'string' ? content : null;
  } catch {
    return null;
  }
}

// Credits a verified purchase once per transaction; a bought collection starts its days.
function credit({ world, log, fields }, state, transactionID, product) {
  if (state.credited.has(transactionID)) {
    log.info(`${fields.action}: ${transactionID} was credited already`);
    return { result: { status: 'ok' } };
  }
  state.credited.add(transactionID);
  const user = world.model('user');
  const now = Date.now();
  let coins = Number(product.coins ?? 0) + Math.floor((Number(product.coins ?? 0) * Number(product.bonus ?? 0)) / 100);
  const events = [];
  if (product.$type === 'paymentProductCollection') {
    coins = Number(product.coinsInstant ?? 0);
    product.dtBought = new Date(now).toISOString();
    product.dtNextCollection = new Date(now + DAY_MS).toISOString();
    events.push(changedPayment(state));
  }
  log.info(`${fields.action}: ${transactionID} of ${product.productID} credits ${coins} coins`);
  const changed = world.patchModel('user', { coin: Number(user?.coin ?? 0) + coins });
  return { models: { user: changed }, events, result: { status: 'ok' } };
}

function payGooglePayment(context) {
  const { fields, log } = context;
  const state = payment(context.world);
  let purchase;
  try {
    purchase = JSON.parse(fields.receiptJsonString);
  } catch {
    return refuse(log, fields.action, 'the purchase data is not JSON');
  }
  if (typeof purchase?.orderId !== 'string' || typeof purchase?.productId !== 'string') {
    return refuse(log, fields.action, 'the purchase data lacks its order or product');
  }
  if (!signatureMatches(fields.receiptJsonString, fields.signature ?? '')) {
    return refuse(log, fields.action, 'the signature does not match');
  }
  const product = productOfStoreId(state, purchase.productId);
  if (product === undefined) return refuse(log, fields.action, `no product ${JSON.stringify(purchase.productId)}`);
  return credit(context, state, purchase.orderId, product);
}

function payWithToken(context, token) {
  const { fields, log } = context;
  const state = payment(context.world);
  const content = readToken(token);
  if (content === null) return refuse(log, fields.action, 'the receipt is not signed by the store');
  const product = productOfStoreId(state, content.productId);
  if (product === undefined) return refuse(log, fields.action, `no product ${JSON.stringify(content.productId)}`);
  return credit(context, state, content.transactionID, product);
}

function payAmazonPayment(context) {
  if (typeof context.fields.amazonUserID !== 'string' || context.fields.amazonUserID === '') {
    return refuse(context.log, context.fields.action, 'no Amazon user');
  }
  return payWithToken(context, context.fields.receiptID);
}

function payApplePayment(context) {
  return payWithToken(context, context.fields.receipt);
}

function collectCollection({ fields, world, log }) {
  const state = payment(world);
  const product = state.model.products?.find((p) => p.productID === fields.productID);
  if (product?.$type !== 'paymentProductCollection') return refuse(log, fields.action, `no collection ${JSON.stringify(fields.productID)}`);
  const next = Date.parse(product.dtNextCollection ?? '');
  if (!product.dtBought || !Number.isFinite(next) || next > Date.now()) return refuse(log, fields.action, 'nothing to collect');
  product.dtNextCollection = new Date(Date.now() + DAY_MS).toISOString();
  const user = world.model('user');
  const changed = world.patchModel('user', { coin: Number(user?.coin ?? 0) + Number(product.coinsPerCollect ?? 0) });
  return { models: { user: changed }, events: [changedPayment(state)], result: { status: 'ok' } };
}

// Pays `coin` from the player's coins and applies the patch; too few coins is an error result.
function spend({ fields, world, log }, price, patch) {
  const user = world.model('user');
  const coins = Number(user?.coin ?? 0);
  if (coins < price) return refuse(log, fields.action, 'too few coins');
  return { models: { user: world.patchModel('user', { coin: coins - price, ...patch }) }, result: { status: 'ok' } };
}

function catalogueEntry({ world }, table, type) {
  return world.model('con')?.[table]?.[type];
}

function buyDurationItem(context) {
  const item = catalogueEntry(context, 'durationItems', context.fields.type);
  if (item === undefined) return refuse(context.log, context.fields.action, `no duration item ${JSON.stringify(context.fields.type)}`);
  const running = Date.parse(context.world.model('user')?.durationItems?.[item.type] ?? '');
  const from = Number.isFinite(running) && running > Date.now() ? running : Date.now();
  const end = new Date(from + 1000 * Number(item.duration ?? 0)).toISOString();
  return spend(context, Number(item.coin ?? 0), { durationItems: { [item.type]: end } });
}

function buyPremiumItem(context) {
  const item = catalogueEntry(context, 'premiumItems', context.fields.type);
  if (item === undefined) return refuse(context.log, context.fields.action, `no premium item ${JSON.stringify(context.fields.type)}`);
  if (context.world.model('user')?.premiumItems?.[item.type] !== undefined) return refuse(context.log, context.fields.action, 'owned already');
  return spend(context, Number(item.coin ?? 0), { premiumItems: { [item.type]: true } });
}

function buySkinItem(context) {
  const item = catalogueEntry(context, 'skinItems', context.fields.type);
  if (item === undefined) return refuse(context.log, context.fields.action, `no skin ${JSON.stringify(context.fields.type)}`);
  if (context.world.model('user')?.skinItems?.[item.type] !== undefined) return refuse(context.log, context.fields.action, 'owned already');
  return spend(context, Number(item.coin ?? 0), { skinItems: { [item.type]: false } });
}

function activateSkinItem({ fields, world, log }) {
  const owned = world.model('user')?.skinItems ?? {};
  if (owned[fields.type] === undefined) return refuse(log, fields.action, `the skin ${JSON.stringify(fields.type)} is not owned`);
  const skins = Object.fromEntries(Object.keys(owned).map((type) => [type, type === fields.type]));
  return { models: { user: world.patchModel('user', { skinItems: skins }) }, result: { status: 'ok' } };
}

// The opening's answer also carries the payment model, in a models event.
function withPaymentPush(handler) {
  return (context) => {
    const answer = handler(context);
    return { ...answer, events: [...(answer.events ?? []), paymentEvent(payment(context.world))] };
  };
}

module.exports = {
  payGooglePayment,
  payAmazonPayment,
  payApplePayment,
  collectCollection,
  buyDurationItem,
  buyPremiumItem,
  buySkinItem,
  activateSkinItem,
};
Object.defineProperty(module.exports, 'withPaymentPush', { value: withPaymentPush, enumerable: false });
Object.defineProperty(module.exports, 'TEST_STORE_KEY', { value: TEST_STORE_KEY, enumerable: false });
