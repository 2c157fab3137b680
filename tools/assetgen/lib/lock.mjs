// The append-only orders the game stores ids and indices into (provinces within a region,
// fractions, the four skin folders). A rebuild may add entries at the end; moving, renaming
// or removing one would make old saves point at the wrong thing, so the build refuses it.
import { existsSync, readFileSync } from 'node:fs';

export const POSITION_TOLERANCE = 0.25; // world units a locked province may drift

export function readLock(path) {
  return existsSync(path) ? JSON.parse(readFileSync(path, 'utf8')) : null;
}

export function makeLock(regions, lists) {
  const lockedRegions = {};
  for (const region of regions.slice().sort((a, b) => (a.name < b.name ? -1 : 1)))
    lockedRegions[region.name] = region.provinces.map((p) => ({ Name: p.name, Position: p.position.map((v) => Math.round(v * 100) / 100) }));
  return {
    _doc: 'Append-only orders that stored data indexes: provinces per region (name and position), fractions (by name), and the asset names of each skin folder. Written by tools/assetgen; checked by the asset validator.',
    Regions: lockedRegions,
    ...lists,
  };
}

export function lockProblems(old, next) {
  if (!old) return [];
  const problems = [];
  for (const [name, provinces] of Object.entries(old.Regions ?? {})) {
    const now = next.Regions[name];
    if (!now) { problems.push(`region ${name} is gone`); continue; }
    provinces.forEach((p, i) => {
      const q = now[i];
      if (!q || q.Name !== p.Name) problems.push(`${name} province ${i} was ${p.Name}, now ${q ? q.Name : 'missing'}`);
      else if (Math.hypot(q.Position[0] - p.Position[0], q.Position[1] - p.Position[1]) > POSITION_TOLERANCE) problems.push(`${name} province ${i} (${p.Name}) moved`);
    });
  }
  for (const list of ['Fractions', 'Bodes', 'Hats', 'Faces', 'Packs']) {
    (old[list] ?? []).forEach((entry, i) => {
      if (next[list][i] !== entry) problems.push(`${list} ${i} was ${entry}, now ${next[list][i] ?? 'missing'}`);
    });
  }
  return problems;
}
