// Loads the country shapes of the atlas and projects them into world units
// (x right, y up, origin at the map centre, the whole sphere about 40 units wide).
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { feature } from 'topojson-client';
import { geoNaturalEarth1, geoPath } from 'd3-geo';
import polygonClipping from 'polygon-clipping';
import { ringArea, pointInRing } from './geometry.mjs';

const require = createRequire(import.meta.url);

export const MAP_WIDTH = 40;
export const CENTRAL_MERIDIAN = 11; // degrees east: puts the map's cut through the Bering Strait

export function loadTopology() {
  return JSON.parse(readFileSync(require.resolve('world-atlas/countries-110m.json'), 'utf8'));
}

export function makeProjection() {
  const projection = geoNaturalEarth1().rotate([-CENTRAL_MERIDIAN, 0]).precision(0.05);
  projection.fitWidth(MAP_WIDTH, { type: 'Sphere' });
  const [tx, ty] = projection.translate();
  const [cx, cy] = projection([CENTRAL_MERIDIAN, 0]);
  projection.translate([tx - cx, ty - cy]);
  return projection;
}

// Streams a feature through the projection (which cuts at the antimeridian) and rebuilds
// the projected rings; the y axis is flipped so that north is up.
export function projectFeature(geo, projection) {
  const rings = [];
  let current = null;
  const context = {
    moveTo(x, y) { current = [[x, -y]]; rings.push(current); },
    lineTo(x, y) { current.push([x, -y]); },
    closePath() { current = null; },
    arc() {}, rect() {},
  };
  geoPath(projection, context)(geo);
  return assembleRings(rings.map(dropClosingPoint).filter((r) => r.length >= 3));
}

function dropClosingPoint(ring) {
  const [a, b] = [ring[0], ring[ring.length - 1]];
  return a[0] === b[0] && a[1] === b[1] ? ring.slice(0, -1) : ring;
}

// The path emits outer rings clockwise once north is up, holes counter-clockwise. Each hole
// goes to the smallest outer ring holding it, then a union repairs any overlap the cut made.
function assembleRings(rings) {
  const outers = rings.filter((r) => ringArea(r) < 0).map((r) => [r.slice().reverse()]);
  for (const hole of rings.filter((r) => ringArea(r) > 0).map((r) => r.slice().reverse())) {
    const owner = outers
      .filter((p) => pointInRing(hole[0], p[0]))
      .sort((a, b) => Math.abs(ringArea(a[0])) - Math.abs(ringArea(b[0])))[0];
    if (owner) owner.push(hole);
  }
  if (outers.length === 0) return [];
  return polygonClipping.union(...outers.map((p) => [p.map(close)])).map(openPolygon);
}

const close = (ring) => [...ring, ring[0]];
const openPolygon = (polygon) => polygon.map((ring) => ring.slice(0, -1));

export function loadCountries() {
  const topology = loadTopology();
  const projection = makeProjection();
  const geometries = topology.objects.countries.geometries;
  const features = feature(topology, topology.objects.countries).features;
  return features.map((f, i) => ({
    index: i,
    atlasId: f.id ?? null,
    atlasName: f.properties.name,
    geometry: geometries[i],
    feature: f,
    shape: projectFeature(f, projection),
  }));
}

