'use strict';

// The world map's outposts, transports and sector opponents. The stand-in keeps no rules beyond
// what a transport's cycle needs to move on: loading, on the way out ("active") for the outpost's
// duration, unloading at the outpost, on the way back ("return") for the same duration, loading
// again. A request that does not fit the transport's state is answered {"status":"error"} and
// changes nothing.

const WARES = ['whisky', 'bubbly', 'schnaps', 'beer'];

function refuse(log, action, why) {
  log.warn(`${action}: ${why}`);
  return { result: { status: 'error', msg: why } };
}

// The ware's transport, or the reason there is none.
function transportOf(world, ware) {
  if (!WARES.includes(ware)) return { why: `no trade ware ${JSON.stringify(ware)}` };
  const transport = world.model('map')?.transports?.[ware];
  return transport ? { transport } : { why: `no transport of ${ware}` };
}

function durationOf(world, outpostID) {
  return 1000 * Number(world.model('con')?.outposts?.[outpostID]?.duration ?? 3600);
}

function drive(world, transport, status) {
  const now = Date.now();
  return {
    status,
    dtStart: new Date(now).toISOString(),
    dtEnd: new Date(now + durationOf(world, transport.outpostID)).toISOString(),
    dtBlocked: null,
  };
}

// Loads what the depot holds, up to the transport building's capacity, and drives to the outpost.
function startTransport({ fields, world, log }) {
  const { transport, why } = transportOf(world, fields.wareType);
  if (!transport) return refuse(log, 'startTransport', why);
  if (transport.status !== 'loading') return refuse(log, 'startTransport', `the ${fields.wareType} transport is ${transport.status}`);
  const depotType = `${fields.wareType}Depot`;
  const depot = world.model('wares')?.buildings?.[depotType];
  const capacity = Number(world.model('town')?.buildings?.[`${fields.wareType}Transport`]?.primaryEffect ?? 0);
  const amount = Math.max(0, Math.min(Number(depot?.wares ?? 0), capacity));
  const map = world.patchModel('map', { transports: { [fields.wareType]: { ...drive(world, transport, 'active'), amount } } });
  const models = { map };
  if (depot) models.wares = world.patchModel('wares', { buildings: { [depotType]: { wares: Number(depot.wares) - amount } } });
  return { models, result: { status: 'ok' } };
}

// Unloads into the town's stock up to its maximum; what does not fit stays on board, and an empty
// transport drives back.
function unloadTransport({ fields, world, log }) {
  const { transport, why } = transportOf(world, fields.wareType);
  if (!transport) return refuse(log, 'unloadTransport', why);
  if (transport.status !== 'unloading') return refuse(log, 'unloadTransport', `the ${fields.wareType} transport is ${transport.status}`);
  const town = world.model('town');
  const ware = fields.wareType;
  const stock = Number(town?.wares?.[ware] ?? 0);
  const room = Math.max(0, Number(town?.maxWares?.[ware] ?? 0) - stock);
  const moved = Math.min(room, Number(transport.amount ?? 0));
  const left = Number(transport.amount ?? 0) - moved;
  const patch = left > 0 ? { amount: left } : { ...drive(world, transport, 'return'), amount: 0 };
  return {
    models: {
      town: world.patchModel('town', { wares: { [ware]: stock + moved } }),
      map: world.patchModel('map', { transports: { [ware]: patch } }),
    },
    result: { status: 'ok' },
  };
}

// Sells the town's stock at the current price, as much as the money storage takes.
function sellTradeWare({ fields, world, log }) {
  const ware = fields.wareType;
  if (!WARES.includes(ware)) return refuse(log, 'sellTradeWare', `no trade ware ${JSON.stringify(ware)}`);
  const town = world.model('town');
  const price = Number(world.model('all')?.tradePrices?.[ware] ?? 0);
  const stock = Number(town?.wares?.[ware] ?? 0);
  if (stock <= 0 || price <= 0) return refuse(log, 'sellTradeWare', `nothing of ${ware} to sell`);
  const money = Number(town?.wares?.money ?? 0);
  const room = Math.max(0, Number(town?.maxWares?.money ?? 0) - money);
  const sold = Math.min(stock, Math.floor(room / price));
  return {
    models: { town: world.patchModel('town', { wares: { money: money + Math.round(sold * price), [ware]: stock - sold } }) },
    result: { status: 'ok' },
  };
}

// Ends the drive at once: an outbound transport arrives, a returning one is back and loads.
function finishTransport({ fields, world, log }) {
  const { transport, why } = transportOf(world, fields.wareType);
  if (!transport) return refuse(log, 'finishTransport', why);
  const arrived = { active: 'unloading', return: 'loading' }[transport.status];
  if (!arrived || transport.dtBlocked) return refuse(log, 'finishTransport', `the ${fields.wareType} transport cannot be finished`);
  const map = world.patchModel('map', { transports: { [fields.wareType]: { status: arrived, dtStart: null, dtEnd: null } } });
  return { models: { map }, result: { status: 'ok' } };
}

// Assigns a ware without transport to an outpost no other ware serves.
function assignOutpost({ fields, world, log }) {
  const ware = fields.wareType;
  const outpostID = Number(fields.outpostID);
  if (!WARES.includes(ware)) return refuse(log, 'assignOutpost', `no trade ware ${JSON.stringify(ware)}`);
  const map = world.model('map');
  if (map?.transports?.[ware]) return refuse(log, 'assignOutpost', `${ware} has an outpost already`);
  if (!world.model('con')?.outposts?.[outpostID]) return refuse(log, 'assignOutpost', `no outpost ${JSON.stringify(fields.outpostID)}`);
  if (Object.values(map?.transports ?? {}).some((t) => Number(t.outpostID) === outpostID)) {
    return refuse(log, 'assignOutpost', `outpost ${outpostID} serves another ware`);
  }
  const transport = { outpostID, hasUnreadTransports: false, wareType: ware, status: 'loading', amount: 0 };
  return { models: { map: world.patchModel('map', { transports: { [ware]: transport } }) }, result: { status: 'ok' } };
}

// A new opponent for the sector of that index: one more unit of each type.
function changeOpponent({ fields, world, log }) {
  const map = world.model('map');
  const index = /^[0-9]+$/.test(String(fields.sectorID)) ? Number(fields.sectorID) : -1;
  const sector = map?.sectors?.[index];
  if (!sector || sector.isLiberated) return refuse(log, 'changeOpponent', `no free sector ${JSON.stringify(fields.sectorID)}`);
  const units = Object.fromEntries(Object.entries(sector.units ?? {}).map(([type, n]) => [type, Number(n) + 1]));
  const sectors = map.sectors.map((s, i) => (i === index ? { ...s, units } : s));
  return { models: { map: world.patchModel('map', { sectors }) }, result: { status: 'ok' } };
}

// The history of each ware's transports, in the order the server lists it.
const HISTORY = {
  schnaps: [
    ['arrival', 40, '2026-12-26T09:30:00Z'], ['unload', 40, '2026-12-26T10:00:00Z'], ['return', 0, '2026-12-26T12:00:00Z'],
    ['patrol', 6, '2026-12-25T14:00:00Z'],
  ],
  beer: [
    ['arrival', 100, '2026-12-26T18:00:00Z'], ['unload', 80, '2026-12-26T18:30:00Z'], ['block', 20, '2026-12-26T01:00:00Z'],
    ['unblock', 20, '2026-12-26T02:00:00Z'], ['robbery', 12, '2026-12-25T22:00:00Z'], ['patrol', 8, '2026-12-25T12:00:00Z'],
    ['razzia', 15, '2026-12-24T20:00:00Z'], ['return', 0, '2026-12-24T10:00:00Z'],
  ],
  whisky: [['arrival', 40, '2026-12-25T20:00:00Z'], ['robbery', 12, '2026-12-26T08:00:00Z']],
  bubbly: [],
};

function getTransports({ fields, log }) {
  const entries = HISTORY[fields.wareType];
  if (!entries) return refuse(log, 'getTransports', `no trade ware ${JSON.stringify(fields.wareType)}`);
  const transports = entries.map(([result, amount, dt]) => ({ result, amount, dt }));
  return { result: { status: 'ok', transports } };
}

// The ware's history has been seen.
function markTransportsRead({ fields, world, log }) {
  const { transport, why } = transportOf(world, fields.wareType);
  if (!transport) return refuse(log, 'markTransportsRead', why);
  const map = world.patchModel('map', { transports: { [fields.wareType]: { hasUnreadTransports: false } } });
  return { models: { map }, result: { status: 'ok' } };
}

module.exports = {
  startTransport,
  unloadTransport,
  sellTradeWare,
  finishTransport,
  assignOutpost,
  changeOpponent,
  getTransports,
  markTransportsRead,
};
