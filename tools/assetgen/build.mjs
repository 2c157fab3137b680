// Builds everything under assets/ from the data packages: `npm ci && node build.mjs`.
// Pass --relock to accept a change of the append-only orders (breaks old saves).
import { fileURLToPath } from 'node:url';
import { dirname, join } from 'node:path';
import { readFileSync, readdirSync } from 'node:fs';
import { loadCountries, loadTopology, makeProjection } from './lib/world.mjs';
import { buildRegions } from './lib/countries.mjs';
import { makeProvinces } from './lib/provinces.mjs';
import { linkRegions } from './lib/neighbours.mjs';
import { ellipseStats } from './lib/stats.mjs';
import { largestPolygon, polygonCentroid } from './lib/geometry.mjs';
import { buildFlagCatalogue, assignColors } from './lib/flags.mjs';
import { safePalette, closestNeighbours } from './lib/palette.mjs';
import { bodyAssets, hatAssets, faceAssets, packAssets, atlasItems, ZOMBIE_PACKS, VIKING_PACK } from './lib/skins.mjs';
import { buildAtlas } from './lib/atlas.mjs';
import * as data from './lib/data.mjs';
import { readLock, makeLock, lockProblems } from './lib/lock.mjs';
import { writeJson, writeFile, clearFolder, round } from './lib/output.mjs';
import { STRAITS, WORLD_PARTS } from './lib/places.mjs';
import { audioAssets } from './lib/audio.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const ASSETS = join(here, '..', '..', 'assets');
const ZOMBIE_IDS = [67, 68];
const NO_MAP_FRACTION = 3;

function main() {
  const relock = process.argv.includes('--relock');
  const projection = makeProjection();
  const regions = buildRegions(loadCountries());
  for (const region of regions) addProvinces(region);
  const straits = STRAITS.map((s) => strait(s, regions, projection));
  const links = linkRegions(regions, loadTopology(), straits);

  const countries = uniqueCountries(regions);
  const fractions = fractionList(countries);
  const fractionId = new Map(fractions.map((f, i) => [f.name, i]));

  const flags = buildFlagCatalogue(new Map(countries.map((c) => [c.flag, c.name])));
  const neighbours = countryNeighbours(regions, links, countries);
  assignColors(flags, neighbours);
  const normalColour = new Map(flags.map((f) => [f.code, f.color]));
  const safeColour = safePalette(neighbours, normalColour);
  const bodies = bodyAssets(flags);
  const hats = hatAssets();
  const faces = faceAssets();
  const packs = packAssets(countries);
  const atlas = buildAtlas(atlasItems(flags));

  const lock = makeLock(regions, {
    Fractions: fractions.map((f) => f.name),
    Bodes: bodies.map((b) => b.asset.Name),
    Hats: hats.map((h) => h.asset.Name),
    Faces: faces.map((f) => f.asset.Name),
    Packs: packs.map((p) => p.asset.Name),
  });
  const problems = lockProblems(readLock(join(ASSETS, 'index.lock')), lock);
  if (problems.length && !relock) {
    console.error(`The append-only orders changed (run with --relock to accept):\n  ${problems.join('\n  ')}`);
    process.exit(1);
  }

  for (const folder of ['World', 'Resources', 'Textures', 'Audio']) clearFolder(join(ASSETS, folder));
  writeJson(join(ASSETS, 'World', 'map.json'), mapFile(regions, links, straits, fractionId));
  writeJson(join(ASSETS, 'World', 'fractions.json'), {
    _doc: 'RegionFractionsSystem Fractions: the index is the fraction id. Pack is a pack asset name (Skins/Packs), null for the player, whose pack is made from the chosen skin. VikingPack is appended as the last fraction when the campaign starts.',
    Fractions: fractions.map((f) => ({ Pack: f.pack, IsPlayer: f.isPlayer })),
    VikingPack: VIKING_PACK,
  });
  writeFolder('Bodes', bodies);
  writeFolder('Hats', hats);
  writeFolder('Faces', faces);
  writeFolder('Packs', packs);
  writeFile(join(ASSETS, 'Textures', 'atlas.png'), atlas.png);
  writeJson(join(ASSETS, 'Textures', 'atlas.json'), atlas.json);
  writeDesignerData(regions, links, fractions, fractionId, flags, countries, projection, bodies);
  writeJson(join(ASSETS, 'Resources', 'Data', 'palette.json'), data.paletteData(fractions.map((f) => (f.flag ? safeColour.get(f.flag) : null))));
  writeAudio();
  copyStatic(join(here, 'static'), ASSETS);
  writeJson(join(ASSETS, 'index.lock'), lock);
  for (const docFile of ['FORMATS.md', 'NOTICE']) writeFile(join(ASSETS, docFile), readFileSync(join(here, 'docs', docFile)));
  report(regions, links, flags);
  reportColours(neighbours, normalColour, safeColour);
}

// Hand-written data files (scene looks, service settings) live in static/ and are copied as
// they stand, so a rerun reproduces every file under assets/.
function copyStatic(from, to) {
  for (const entry of readdirSync(from, { withFileTypes: true }).sort((a, b) => (a.name < b.name ? -1 : 1))) {
    const source = join(from, entry.name);
    if (entry.isDirectory()) copyStatic(source, join(to, entry.name));
    else writeFile(join(to, entry.name), readFileSync(source));
  }
}

function addProvinces(region) {
  region.provinces = makeProvinces(region.name, region.territory).map((p, i) => ({ ...p, name: `${region.name} ${i + 1}` }));
  region.centre = polygonCentroid(largestPolygon(region.territory));
}

function nearestProvince(region, point) {
  let best = 0;
  region.provinces.forEach((p, i) => {
    const d = (p.position[0] - point[0]) ** 2 + (p.position[1] - point[1]) ** 2;
    const b = region.provinces[best];
    if (d < (b.position[0] - point[0]) ** 2 + (b.position[1] - point[1]) ** 2) best = i;
  });
  return best;
}

function project(projection, lonLat) {
  const [x, y] = projection(lonLat);
  return [x, -y];
}

function strait(s, regions, projection) {
  const find = (name) => regions.find((r) => r.name === name) ?? fail(`no region ${name}`);
  const a = find(s.a), b = find(s.b);
  return { name: s.name, a, b, provinceA: nearestProvince(a, project(projection, s.at[0])), provinceB: nearestProvince(b, project(projection, s.at[1])) };
}

function fail(message) { throw new Error(message); }

function uniqueCountries(regions) {
  const seen = new Map();
  for (const r of regions) if (!seen.has(r.country)) seen.set(r.country, { name: r.country, flag: regions.find((x) => x.name === r.country).flag });
  return [...seen.values()].sort((a, b) => (a.name < b.name ? -1 : 1));
}

// Player first, then the countries in name order, skipping the zombie ids 67 and 68.
function fractionList(countries) {
  const list = [{ name: 'Player', pack: null, isPlayer: true }];
  const queue = countries.slice();
  while (queue.length) {
    if (ZOMBIE_IDS.includes(list.length)) {
      const name = ZOMBIE_PACKS[ZOMBIE_IDS.indexOf(list.length)];
      list.push({ name, pack: name, isPlayer: false });
      continue;
    }
    const c = queue.shift();
    list.push({ name: c.name, pack: c.name, isPlayer: false, flag: c.flag });
  }
  return list;
}

function countryNeighbours(regions, links, countries) {
  const countryOf = new Map(regions.map((r) => [r.name, r.country]));
  const flagOf = new Map(countries.map((c) => [c.name, c.flag]));
  const graph = new Map(countries.map((c) => [c.flag, new Set()]));
  for (const r of regions)
    for (const n of links.get(r.name).keys()) {
      const a = flagOf.get(r.country), b = flagOf.get(countryOf.get(n));
      if (a !== b) graph.get(a).add(b);
    }
  return graph;
}

function mapBounds(regions) {
  const xs = [], ys = [];
  for (const r of regions) for (const p of r.provinces) for (const polygon of p.outline) for (const [x, y] of polygon[0]) { xs.push(x); ys.push(y); }
  return [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)].map((v) => round(v));
}

function mapFile(regions, links, straits, fractionId) {
  const bounds = mapBounds(regions);
  return {
    _doc: 'The world map: regions with their provinces, neighbour regions and region links. World units, x right, y up, origin at the map centre. See FORMATS.md.',
    Bounds: bounds,
    Regions: regions.map((r) => ({
      Name: r.name,
      ExtraSize: [0, 0, 0],
      NeiborRegions: [...links.get(r.name).keys()].sort(),
      Provinces: r.provinces.map((p) => ({
        Name: p.name,
        Position: p.position,
        Fraction: fractionId.get(r.country),
        RadiousOverride: 0,
        Outline: p.outline.map((polygon) => polygon.map((ring) => ring.flat())),
        Triangles: p.triangles,
      })),
    })),
    RegionLinks: straits.map((s) => ({ Name: s.name, A: { Region: s.a.name, Province: s.provinceA }, B: { Region: s.b.name, Province: s.provinceB } })),
  };
}

function writeFolder(folder, assets) {
  const base = join(ASSETS, 'Resources', 'Skins', folder);
  for (const { file, asset } of assets) writeJson(join(base, file), asset);
  writeJson(join(base, 'index.json'), { _doc: `Load order of Skins/${folder}: the position is the stored id. Append only.`, Files: assets.map((a) => a.file) });
}

function writeAudio() {
  const { files, index } = audioAssets();
  for (const { file, bytes } of files) writeFile(join(ASSETS, 'Audio', file), bytes);
  writeJson(join(ASSETS, 'Audio', 'index.json'), index);
}

function writeDesignerData(regions, links, fractions, fractionId, flags, countries, projection, bodies) {
  const dir = join(ASSETS, 'Resources', 'Data');
  const worldParts = WORLD_PARTS.map((w) => ({ Name: w.name, ToPart: project(projection, w.at).map((v) => round(v)), Radius: w.radius }));
  writeJson(join(dir, 'battle.json'), data.battleData());
  writeJson(join(dir, 'worldmap.json'), data.worldmapData(mapBounds(regions), worldParts));
  writeJson(join(dir, 'economy.json'), data.economyData());
  writeJson(join(dir, 'events.json'), data.eventsData(revolutions(regions, links, fractionId)));
  writeJson(join(dir, 'zombies.json'), data.zombiesData());
  writeJson(join(dir, 'skins.json'), data.skinsData());
  writeJson(join(dir, 'lootboxes.json'), data.lootboxesData(bodies.map((b) => b.asset.Name)));
  writeJson(join(dir, 'selection.json'), data.selectionData(countryList(fractions, flags, countries), fractions.map((f) => f.name)));
  writeJson(join(dir, 'shell.json'), data.shellData());
  writeJson(join(dir, 'ads.json'), data.adsData());
  writeJson(join(dir, 'animation.json'), data.animationData());
}

// A revolution hands a border province of a country to a land neighbour. One per country
// with at least three provinces, every third such country, so they are spread over the map.
function revolutions(regions, links, fractionId) {
  const byName = new Map(regions.map((r) => [r.name, r]));
  const out = [];
  regions.filter((r) => r.provinces.length >= 3 && r.name === r.country).forEach((region, i) => {
    if (i % 3 !== 0) return;
    const neighbour = [...links.get(region.name)].filter(([, kind]) => kind === 'land').map(([n]) => byName.get(n)).find((n) => n.country !== region.country);
    if (!neighbour) return;
    out.push({ ToFraction: fractionId.get(neighbour.country), PlaceRegion: region.name, PlaceProvince: nearestProvince(region, neighbour.centre) });
  });
  return out;
}

function countryList(fractions, flags, countries) {
  const mapFlags = new Set(countries.map((c) => c.flag));
  const flagName = new Map(flags.map((f) => [f.code, f.name]));
  const entries = fractions
    .map((f, id) => ({ f, id }))
    .filter(({ f }) => f.flag)
    .map(({ f, id }) => ({ Name: flagName.get(f.flag), Id: id, Skin: f.flag, Priority: 0 }));
  for (const flag of flags.filter((f) => !f.special && !mapFlags.has(f.code)))
    entries.push({ Name: `${flag.name}-[no provinces]`, Id: NO_MAP_FRACTION, Skin: flag.code, Priority: -1 });
  return entries.sort((a, b) => b.Priority - a.Priority || (a.Name < b.Name ? -1 : a.Name > b.Name ? 1 : 0));
}

function report(regions, links, flags) {
  const stats = ellipseStats(regions, links);
  const seaLinked = regions
    .map((r) => [r.name, [...links.get(r.name)].filter(([, k]) => k !== 'land').map(([n, k]) => `${n} (${k})`)])
    .filter(([, l]) => l.length);
  console.log(`regions ${regions.length}, provinces ${stats.provinces}, flags ${flags.length}`);
  console.log('first battle ellipse (0.85 x 2.0) around each province:', JSON.stringify(stats));
  console.log(`regions with sea links: ${seaLinked.length}`);
  for (const [name, l] of seaLinked) console.log(`  ${name}: ${l.join(', ')}`);
}

function reportColours(neighbours, normalColour, safeColour) {
  const normal = closestNeighbours(neighbours, normalColour, ['normal']);
  const safe = closestNeighbours(neighbours, safeColour);
  console.log(`closest neighbour colours (CIEDE2000): normal palette ${normal.difference.toFixed(1)} (${normal.a}/${normal.b}), safe palette over four eyes ${safe.difference.toFixed(1)} (${safe.a}/${safe.b})`);
}

main();
