'use strict';

// The town's building and recruitment jobs. The stand-in keeps no rules: an upgrade of a building the town lists
// starts at once, pays the money the town has (never below 0) and ends after the building's own
// upgrade duration; the answer carries the changed town.

function nextID(town) {
  const ids = Object.values(town.next ?? {}).map((job) => Number(job.nextID)).filter(Number.isInteger);
  return Math.max(9000, ...ids) + 1;
}

function startUpgrade({ fields, world, log }) {
  const town = world.model('town');
  const building = town?.buildings?.[fields.type];
  if (building === undefined) {
    log.warn(`${fields.action}: the town has no building ${JSON.stringify(fields.type)}`);
    return { result: { status: 'error', msg: 'unknown building' } };
  }
  const id = nextID(town);
  const now = Date.now();
  const money = Number(building.upgradeCosts?.money ?? 0);
  const patch = {
    next: {
      [id]: {
        nextID: id, clazz: 'building', type: building.type, num: building.level + 1, total: 0,
        dtStart: new Date(now).toISOString(),
        dtEnd: new Date(now + 1000 * Number(building.upgradeDuration ?? 0)).toISOString(),
        completed: 0,
      },
    },
    wares: { money: Math.max(0, Number(town.wares?.money ?? 0) - money) },
  };
  return { models: { town: world.patchModel('town', patch) }, result: { status: 'ok' } };
}

// "class" ("battle" or "defense") and "num": a recruitment of that many units of the class's first
// unit type, one unit's duration each; nothing is paid. 0 units start nothing.
function startRecruitment({ fields, world, log }) {
  const num = Number.parseInt(fields.num, 10);
  const battle = fields.class === 'battle';
  if (!/^[0-9]+$/.test(String(fields.num)) || !(battle || fields.class === 'defense')) {
    log.warn(`${fields.action}: no recruitment of ${JSON.stringify(fields.num)} ${JSON.stringify(fields.class)} units`);
    return { result: { status: 'error', msg: 'no recruitment' } };
  }
  if (num === 0) return { result: { status: 'ok' } };
  const town = world.model('town');
  const type = battle ? 'trooper' : 'trooper2';
  const duration = Number(world.model('con')?.units?.[type]?.duration ?? 60);
  const id = nextID(town);
  const now = Date.now();
  const patch = {
    next: {
      [id]: {
        nextID: id, clazz: battle ? 'unitBattle' : 'unitDefense', type, num, total: 0,
        dtStart: new Date(now).toISOString(), dtEnd: new Date(now + 1000 * duration * num).toISOString(), completed: 0,
      },
    },
  };
  return { models: { town: world.patchModel('town', patch) }, result: { status: 'ok' } };
}

module.exports = {
  upgradeBuilding: startUpgrade,
  buyAndStartBuilding: startUpgrade,
  recruitUnits: startRecruitment,
  buyAndStartUnits: startRecruitment,
};
