'use strict';
// Town requests that start a job: the world's town gets the running job, and the answer carries
// the changed town, as the real server's does. The rules stay the server's: nothing is checked or
// paid here.

function nextID(town) {
  const ids = Object.keys(town.next ?? {}).map(Number).filter(Number.isInteger);
  return Math.max(1000, ...ids) + 1;
}

function startJob(world, job, seconds) {
  const town = world.model('town');
  const id = nextID(town);
  const start = new Date();
  const entry = {
    nextID: id, total: 0, completed: 0, ...job,
    dtStart: start.toISOString(), dtEnd: new Date(start.getTime() + seconds * 1000).toISOString(),
  };
  return world.patchModel('town', { next: { [id]: entry } });
}

// "type": a building of the town; its next level goes into construction.
function upgradeBuilding({ fields, world }) {
  const building = world.model('town').buildings?.[fields.type];
  if (!building) return { result: { status: 'error', error: 'errServerGeneral' } };
  const town = startJob(world, { clazz: 'building', type: fields.type, num: building.level + 1 },
    building.upgradeDuration ?? 60);
  return { result: { status: 'ok' }, models: { town } };
}

// "class" ("battle" or "defense") and "num": that many units of the class's first unit type.
function recruitUnits({ fields, world }) {
  const num = Number.parseInt(fields.num, 10);
  const battle = fields.class === 'battle';
  if (!Number.isInteger(num) || num <= 0 || !(battle || fields.class === 'defense')) {
    return { result: { status: 'error', error: 'errServerGeneral' } };
  }
  const type = battle ? 'trooper' : 'trooper2';
  const duration = world.model('con').units?.[type]?.duration ?? 60;
  const town = startJob(world, { clazz: battle ? 'unitBattle' : 'unitDefense', type, num, total: 0 }, duration * num);
  return { result: { status: 'ok' }, models: { town } };
}

// Bought with coins, an upgrade starts the same way.
module.exports = { upgradeBuilding, buyAndStartBuilding: upgradeBuilding, recruitUnits };
