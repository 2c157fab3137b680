// The colour-blind safe territory palette: one colour per country, chosen over the neighbour
// graph so that every two neighbours stay apart to the normal eye and to the three dichromat
// simulations. Deterministic: the same graph gives the same palette.
import { VISIONS, seenLab, ciede2000 } from './colourvision.mjs';

// Map colours must read against white unowned land and the black battle board, and carry the
// ball's flag in front of them: mid lightness, not grey.
const LIGHTNESS = [38, 82];
const MIN_CHROMA = 18;
const GRID_LEVELS = 8;
// Past this margin a country takes the candidate nearest its own flag colour instead of the
// farthest one, so the safe map still looks like the normal one where it can.
const ENOUGH_MARGIN = 24;

function candidates() {
  const out = [];
  for (let r = 0; r < GRID_LEVELS; r++)
    for (let g = 0; g < GRID_LEVELS; g++)
      for (let b = 0; b < GRID_LEVELS; b++) {
        const rgb = [r, g, b].map((v) => Math.round((v / (GRID_LEVELS - 1)) * 1000) / 1000);
        const [L, A, B] = seenLab(rgb, 'normal');
        if (L < LIGHTNESS[0] || L > LIGHTNESS[1] || Math.hypot(A, B) < MIN_CHROMA) continue;
        out.push({ rgb, seen: VISIONS.map((v) => seenLab(rgb, v)) });
      }
  return out;
}

function least(a, b) {
  let d = Infinity;
  for (let v = 0; v < VISIONS.length; v++) d = Math.min(d, ciede2000(a.seen[v], b.seen[v]));
  return d;
}

// Saturation-first greedy colouring: the country whose coloured neighbours are most varied
// picks next (then the best connected, then by code); it takes the candidate farthest from them,
// or, once far enough, the one nearest its own flag colour.
export function safePalette(graph, normalColour) {
  const pool = candidates();
  const chosen = new Map();
  const codes = [...graph.keys()].sort();
  while (chosen.size < codes.length) {
    const code = nextToColour(codes, graph, chosen);
    const taken = [...graph.get(code)].filter((n) => chosen.has(n)).map((n) => chosen.get(n));
    const own = seenLab(normalColour.get(code), 'normal');
    let best = null, bestScore = -Infinity;
    for (const c of pool) {
      const margin = Math.min(ENOUGH_MARGIN, ...taken.map((t) => least(c, t)));
      const score = margin * 1000 - ciede2000(c.seen[0], own);
      if (score > bestScore) { bestScore = score; best = c; }
    }
    chosen.set(code, best);
  }
  return new Map([...chosen].map(([code, c]) => [code, [...c.rgb, 1]]));
}

function nextToColour(codes, graph, chosen) {
  let best = null, bestKey = null;
  for (const code of codes) {
    if (chosen.has(code)) continue;
    const seen = new Set([...graph.get(code)].filter((n) => chosen.has(n)).map((n) => chosen.get(n)));
    const key = [seen.size, graph.get(code).size];
    if (!best || key[0] > bestKey[0] || (key[0] === bestKey[0] && key[1] > bestKey[1])) { best = code; bestKey = key; }
  }
  return best;
}

// The closest pair of neighbours over the given eyes: { a, b, difference }.
export function closestNeighbours(graph, colourOf, visions = VISIONS) {
  let worst = { a: null, b: null, difference: Infinity };
  for (const [a, ns] of graph)
    for (const b of ns) {
      if (a >= b) continue;
      const d = Math.min(...visions.map((v) => ciede2000(seenLab(colourOf.get(a), v), seenLab(colourOf.get(b), v))));
      if (d < worst.difference) worst = { a, b, difference: d };
    }
  return worst;
}
