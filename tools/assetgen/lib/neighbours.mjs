// Neighbour regions: shared land borders, then sea links across narrow waters, then links
// that make every region's neighbourhood big enough for a battle area.
import { neighbors } from 'topojson-client';
import { bbox, closestPoints, pointInMulti } from './geometry.mjs';

export const SEA_LINK_DISTANCE = 0.3; // world units of open water still crossed by a link
const TOUCH_DISTANCE = 0.002;
export const MIN_NEIGHBOURHOOD = 7; // a battle area needs more than six provinces
const ISLAND_LINKS = 2; // a region without land borders reaches at least this many others

export function linkRegions(regions, topology, straits) {
  const links = new Map(regions.map((r) => [r.name, new Map()]));
  const add = (a, b, kind) => {
    if (a === b || links.get(a.name).has(b.name)) return;
    links.get(a.name).set(b.name, kind);
    links.get(b.name).set(a.name, kind);
  };
  const boxes = new Map(regions.map((r) => [r.name, bbox(r.territory)]));
  const closest = closestCache(regions, boxes);
  const distance = (a, b) => closest(a, b).distance;
  landBorders(regions, topology, distance).forEach(([a, b]) => add(a, b, 'land'));
  for (const [a, b] of pairs(regions)) if (acrossWater(a, b, closest, regions)) add(a, b, 'sea');
  for (const { a, b } of straits) add(a, b, 'strait');
  for (const region of regions) {
    const island = ![...links.get(region.name).values()].includes('land');
    while (island && countLinks(links, region) < ISLAND_LINKS) add(region, nearest(region, regions, links, boxes), 'island');
  }
  for (const region of regions) {
    while (neighbourhoodSize(region, regions, links) < MIN_NEIGHBOURHOOD)
      add(region, nearest(region, regions, links, boxes), 'neighbourhood');
  }
  return links;
}

const countLinks = (links, region) => links.get(region.name).size;

function landBorders(regions, topology, distance) {
  const byAtlas = new Map();
  regions.forEach((r) => byAtlas.set(r.atlasIndex, [...(byAtlas.get(r.atlasIndex) ?? []), r]));
  const adjacency = neighbors(topology.objects.countries.geometries);
  const result = [];
  adjacency.forEach((list, i) => {
    for (const j of list) {
      if (j <= i) continue;
      for (const a of byAtlas.get(i) ?? []) for (const b of byAtlas.get(j) ?? []) if (distance(a, b) < TOUCH_DISTANCE) result.push([a, b]);
    }
  });
  return result;
}

// Two coasts close enough, with open water (not a third country) between their nearest points.
function acrossWater(a, b, closest, regions) {
  const { distance, from, to } = closest(a, b);
  if (!(distance >= TOUCH_DISTANCE && distance < SEA_LINK_DISTANCE)) return false;
  const middle = [(from[0] + to[0]) / 2, (from[1] + to[1]) / 2];
  return !regions.some((r) => pointInMulti(middle, r.territory));
}

function closestCache(regions, boxes) {
  const cache = new Map();
  const far = { distance: Infinity, from: null, to: null };
  return (a, b) => {
    const key = a.name < b.name ? `${a.name}|${b.name}` : `${b.name}|${a.name}`;
    if (!cache.has(key)) cache.set(key, boxGap(boxes.get(a.name), boxes.get(b.name)) > 1.5 ? far : closestPoints(a.territory, b.territory));
    return cache.get(key);
  };
}

function boxGap(p, q) {
  const dx = Math.max(0, p.minX - q.maxX, q.minX - p.maxX);
  const dy = Math.max(0, p.minY - q.maxY, q.minY - p.maxY);
  return Math.hypot(dx, dy);
}

function* pairs(list) {
  for (let i = 0; i < list.length; i++) for (let j = i + 1; j < list.length; j++) yield [list[i], list[j]];
}

// The nearest region not yet linked: a few candidates by bounding-box gap, then exact.
function nearest(region, regions, links, boxes) {
  const own = links.get(region.name);
  const box = boxes.get(region.name);
  return regions
    .filter((r) => r !== region && !own.has(r.name))
    .map((r) => [boxGap(box, boxes.get(r.name)), r])
    .sort((x, y) => x[0] - y[0] || (x[1].name < y[1].name ? -1 : 1))
    .slice(0, 8)
    .map(([, r]) => [closestPoints(region.territory, r.territory).distance, r])
    .sort((x, y) => x[0] - y[0] || (x[1].name < y[1].name ? -1 : 1))[0][1];
}

export function neighbourhoodSize(region, regions, links) {
  const byName = new Map(regions.map((r) => [r.name, r]));
  let count = region.provinces.length;
  for (const name of links.get(region.name).keys()) count += byName.get(name).provinces.length;
  return count;
}
