// The flag catalogue (every body skin) and the territory colour of each flag: taken from the
// flag's own colours, chosen so that neighbouring countries differ on the map.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { Resvg } from '@resvg/resvg-js';
import { asciiName } from './countries.mjs';
import { OWN_FLAGS, SPECIAL_FLAGS } from '../art/flags.mjs';
import { seenLab, ciede2000 } from './colourvision.mjs';

const require = createRequire(import.meta.url);
const FLAG_SET = require.resolve('flag-icons/country.json').replace(/country\.json$/, '');
const EXTRA_CODES = ['xk', 'gb-eng', 'gb-sct', 'gb-wls', 'gb-nir'];
const NO_MAP_NAMES = {
  bq: 'Caribbean Netherlands', cc: 'Cocos Islands', va: 'Vatican City', sh: 'Saint Helena',
  vg: 'British Virgin Islands', vi: 'US Virgin Islands', um: 'US Minor Islands', ps: 'Palestine',
  fm: 'Micronesia', gs: 'South Georgia', hm: 'Heard Island', io: 'British Indian Ocean', tr: 'Turkey',
  cg: 'Congo', cz: 'Czechia', tf: 'French Southern Lands', mo: 'Macao', sj: 'Svalbard',
};

export function flagSprite(name) {
  return `flag-${name}`;
}

// Countries of the flag set first (by code), then our own country flags, then the flags of
// the fractions that are not countries. This order is the stored flag id: append only.
export function buildFlagCatalogue(mapNames) {
  const set = JSON.parse(readFileSync(`${FLAG_SET}country.json`, 'utf8'));
  const codes = set.filter((c) => c.iso || EXTRA_CODES.includes(c.code)).map((c) => c.code).sort();
  const byCode = new Map(set.map((c) => [c.code, c]));
  const flags = codes.map((code) => ({
    code,
    name: mapNames.get(code) ?? NO_MAP_NAMES[code] ?? asciiName(byCode.get(code).name),
    svg: readFileSync(`${FLAG_SET}flags/1x1/${code}.svg`, 'utf8'),
  }));
  for (const [code, own] of Object.entries(OWN_FLAGS)) flags.push({ code, name: mapNames.get(code) ?? own.name, svg: own.svg });
  for (const [code, special] of Object.entries(SPECIAL_FLAGS)) flags.push({ code, name: special.name, svg: special.svg, fixedColor: special.color, special: true });
  for (const flag of flags) {
    flag.sprite = flagSprite(flag.name);
    flag.palette = palette(flag.svg);
  }
  return flags;
}

// The flag's main colours by share of its picture, strongest first.
function palette(svg) {
  const image = new Resvg(svg, { fitTo: { mode: 'width', value: 32 }, font: { loadSystemFonts: false } }).render();
  const counts = new Map();
  for (let i = 0; i < image.pixels.length; i += 4) {
    const key = [0, 1, 2].map((c) => image.pixels[i + c] >> 4).join(',');
    counts.set(key, (counts.get(key) ?? 0) + 1);
  }
  const total = image.pixels.length / 4;
  return [...counts.entries()]
    .sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1))
    .filter(([, n]) => n / total >= 0.06)
    .map(([key, n]) => ({ rgb: key.split(',').map((v) => (Number(v) * 16 + 8) / 255), share: n / total }));
}

// Map colours read against white (unowned land) and black (battle boards): not too light,
// not too dark, not grey. Candidates come from the flag, then lighter and darker variants.
function candidates(flag) {
  const base = flag.palette.map((p) => toMapColor(p.rgb)).filter(Boolean);
  if (base.length === 0) base.push(hslToRgb((hashHue(flag.code) * 360) | 0, 0.55, 0.5));
  return [
    ...base,
    ...base.flatMap((c) => [shade(c, 0.12), shade(c, -0.12)]),
    ...base.flatMap((c) => [turn(c, 25), turn(c, -25), shade(turn(c, 25), 0.12), shade(turn(c, -25), -0.12)]),
  ];
}

// Past this difference from every neighbour a country stops looking for a farther colour.
const ENOUGH_DIFFERENCE = 30;

function toMapColor(rgb) {
  const [h, s, l] = rgbToHsl(rgb);
  if (s < 0.18 || l < 0.08 || l > 0.94) return null;
  return hslToRgb(h, Math.max(0.35, Math.min(0.8, s)), Math.max(0.42, Math.min(0.66, l)));
}

function turn(rgb, degrees) {
  const [h, s, l] = rgbToHsl(rgb);
  return hslToRgb((h + degrees + 360) % 360, s, l);
}

function shade(rgb, delta) {
  const [h, s, l] = rgbToHsl(rgb);
  return hslToRgb(h, s, Math.max(0.38, Math.min(0.72, l + delta)));
}

// Greedy colouring: the most connected fractions choose first, each taking the candidate
// farthest (CIEDE2000) from the colours its neighbours already have; the flag's own colours
// come first among candidates, so a country keeps them unless a neighbour has them already.
export function assignColors(flags, fractionNeighbours) {
  const byCode = new Map(flags.map((f) => [f.code, f]));
  const chosen = new Map();
  const order = [...fractionNeighbours.keys()].sort(
    (a, b) => fractionNeighbours.get(b).size - fractionNeighbours.get(a).size || (a < b ? -1 : 1),
  );
  for (const code of order) {
    const taken = [...fractionNeighbours.get(code)].filter((n) => chosen.has(n)).map((n) => seenLab(chosen.get(n), 'normal'));
    const options = candidates(byCode.get(code));
    let best = options[0], bestScore = -Infinity;
    options.forEach((c, i) => {
      const seen = seenLab(c, 'normal');
      const score = Math.min(ENOUGH_DIFFERENCE, ...taken.map((t) => ciede2000(seen, t))) - i * 0.05;
      if (score > bestScore) { bestScore = score; best = c; }
    });
    chosen.set(code, best);
  }
  for (const flag of flags) flag.color = flag.fixedColor ?? [...(chosen.get(flag.code) ?? candidates(flag)[0]), 1];
}

function hashHue(text) {
  let h = 0;
  for (const ch of text) h = (h * 31 + ch.charCodeAt(0)) >>> 0;
  return (h % 1000) / 1000;
}

function rgbToHsl([r, g, b]) {
  const max = Math.max(r, g, b), min = Math.min(r, g, b);
  const l = (max + min) / 2;
  if (max === min) return [0, 0, l];
  const d = max - min;
  const s = l > 0.5 ? d / (2 - max - min) : d / (max + min);
  const h = max === r ? (g - b) / d + (g < b ? 6 : 0) : max === g ? (b - r) / d + 2 : (r - g) / d + 4;
  return [h * 60, s, l];
}

function hslToRgb(h, s, l) {
  const k = (n) => (n + h / 30) % 12;
  const a = s * Math.min(l, 1 - l);
  const f = (n) => l - a * Math.max(-1, Math.min(k(n) - 3, Math.min(9 - k(n), 1)));
  return [f(0), f(8), f(4)].map((v) => Math.round(v * 1000) / 1000);
}
