// Cuts a region's territory into provinces: seeds spread by area (per island), relaxed a
// few times, Voronoi cells clipped to the territory, each cell triangulated for drawing.
import { Delaunay } from 'd3-delaunay';
import polygonClipping from 'polygon-clipping';
import earcut from 'earcut';
import { mulberry32, hashString } from './random.mjs';
import {
  bbox, largestPolygon, polygonArea, polygonCentroid, pointInPolygon, pointInMulti, multiArea, roundPoint,
  ringArea,
} from './geometry.mjs';

export const PROVINCE_AREA = 0.12; // world units² per province, tuned for the battle ellipse
const OWN_SEED_AREA = PROVINCE_AREA / 3; // an island this big always gets a province
const ISOLATED_ISLAND_AREA = 0.004; // a smaller island far from the rest still gets one
const ISOLATED_DISTANCE = 0.8;
const RELAX_STEPS = 6;
const DIGITS = 3;

export function makeProvinces(regionName, territory) {
  const random = mulberry32(hashString(regionName));
  const polygons = territory.slice().sort((a, b) => polygonArea(b) - polygonArea(a));
  const counts = seedCounts(polygons);
  let seeds = polygons.flatMap((polygon, i) => scatter(polygon, counts[i], random));
  for (let step = 0; step < RELAX_STEPS; step++) seeds = relax(seeds, territory);
  const cells = clipCells(seeds, territory);
  return cells
    .map((cell, i) => describe(cell, seeds[i]))
    .filter(Boolean)
    .sort((a, b) => b.position[1] - a.position[1] || a.position[0] - b.position[0]);
}

function seedCounts(polygons) {
  const areas = polygons.map(polygonArea);
  const total = Math.max(1, Math.round(areas.reduce((s, a) => s + a, 0) / PROVINCE_AREA));
  const counts = areas.map((a, i) => (i === 0 || a >= OWN_SEED_AREA || isIsolated(polygons, i) ? 1 : 0));
  let left = total - counts.reduce((s, c) => s + c, 0);
  while (left > 0) {
    let best = 0, bestNeed = -Infinity;
    areas.forEach((a, i) => {
      if (counts[i] === 0) return;
      const need = a / PROVINCE_AREA - counts[i];
      if (need > bestNeed) { bestNeed = need; best = i; }
    });
    counts[best]++;
    left--;
  }
  return counts;
}

function isIsolated(polygons, index) {
  if (polygonArea(polygons[index]) < ISOLATED_ISLAND_AREA) return false;
  const [cx, cy] = polygonCentroid(polygons[index]);
  return polygons.every((other, j) => {
    if (j >= index) return true;
    const [ox, oy] = polygonCentroid(other);
    return Math.hypot(ox - cx, oy - cy) > ISOLATED_DISTANCE;
  });
}

function scatter(polygon, count, random) {
  const box = bbox([polygon]);
  const points = [];
  for (let tries = 0; points.length < count && tries < count * 2000; tries++) {
    const p = [box.minX + random() * (box.maxX - box.minX), box.minY + random() * (box.maxY - box.minY)];
    if (pointInPolygon(p, polygon)) points.push(p);
  }
  while (points.length < count) points.push(polygonCentroid(polygon));
  return points;
}

function relax(seeds, territory) {
  const cells = clipCells(seeds, territory);
  return cells.map((cell, i) => {
    const main = largestPolygon(cell);
    if (!main) return seeds[i];
    const c = polygonCentroid(main);
    return pointInMulti(c, territory) ? c : seeds[i];
  });
}

function clipCells(seeds, territory) {
  const box = bbox(territory);
  const pad = 1;
  const bounds = [box.minX - pad, box.minY - pad, box.maxX + pad, box.maxY + pad];
  if (seeds.length === 1) return [territory];
  const voronoi = Delaunay.from(seeds).voronoi(bounds);
  const land = territory.map((polygon) => polygon.map(closeRing));
  return seeds.map((_, i) => {
    const cell = voronoi.cellPolygon(i);
    if (!cell) return [];
    return polygonClipping.intersection([cell], land).map((p) => p.map((r) => r.slice(0, -1)));
  });
}

const closeRing = (ring) => [...ring, ring[0]];

function describe(cell, seed) {
  const outline = cell
    .map((polygon) => polygon.map((ring) => cleanRing(ring)).filter((ring) => ring.length >= 3))
    .filter((polygon) => polygon.length > 0 && Math.abs(ringArea(polygon[0])) > 1e-6);
  if (outline.length === 0) return null;
  const main = largestPolygon(outline);
  const centroid = polygonCentroid(main);
  const position = roundPoint(pointInMulti(centroid, outline) ? centroid : seed, DIGITS);
  return { position, outline, triangles: triangulate(outline), area: multiArea(outline) };
}

// Rounds to the stored precision and drops repeated points. Rings are not simplified on
// their own: two provinces across a border must keep exactly the same border points.
function cleanRing(ring) {
  const rounded = [];
  for (const p of ring) {
    const q = roundPoint(p, DIGITS);
    const last = rounded[rounded.length - 1];
    if (!last || last[0] !== q[0] || last[1] !== q[1]) rounded.push(q);
  }
  while (rounded.length > 1 && rounded[0][0] === rounded.at(-1)[0] && rounded[0][1] === rounded.at(-1)[1]) rounded.pop();
  return rounded;
}

// Indices count the outline's points polygon by polygon, ring by ring.
function triangulate(outline) {
  const indices = [];
  let offset = 0;
  for (const polygon of outline) {
    const flat = [];
    const holes = [];
    polygon.forEach((ring, r) => {
      if (r > 0) holes.push(flat.length / 2);
      for (const [x, y] of ring) flat.push(x, y);
    });
    for (const i of earcut(flat, holes)) indices.push(i + offset);
    offset += flat.length / 2;
  }
  return indices;
}
