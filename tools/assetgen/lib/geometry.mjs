// Plane geometry on world-unit rings: a ring is an array of [x, y] points, not closed;
// a polygon is [outer, ...holes]; a multipolygon is an array of polygons.

export function ringArea(ring) {
  let sum = 0;
  for (let i = 0, n = ring.length; i < n; i++) {
    const [x0, y0] = ring[i];
    const [x1, y1] = ring[(i + 1) % n];
    sum += x0 * y1 - x1 * y0;
  }
  return sum / 2;
}

export function polygonArea(polygon) {
  return polygon.reduce((sum, ring, i) => sum + (i === 0 ? 1 : -1) * Math.abs(ringArea(ring)), 0);
}

export function multiArea(multi) {
  return multi.reduce((sum, polygon) => sum + polygonArea(polygon), 0);
}

export function largestPolygon(multi) {
  return multi.slice().sort((a, b) => polygonArea(b) - polygonArea(a))[0] ?? null;
}

export function polygonCentroid(polygon) {
  let cx = 0, cy = 0, area = 0;
  polygon.forEach((ring, r) => {
    const sign = (r === 0 ? 1 : -1) * Math.sign(ringArea(ring) || 1);
    for (let i = 0, n = ring.length; i < n; i++) {
      const [x0, y0] = ring[i];
      const [x1, y1] = ring[(i + 1) % n];
      const cross = (x0 * y1 - x1 * y0) * sign;
      area += cross;
      cx += (x0 + x1) * cross;
      cy += (y0 + y1) * cross;
    }
  });
  if (Math.abs(area) < 1e-12) return ring0Mean(polygon[0]);
  return [cx / (3 * area), cy / (3 * area)];
}

function ring0Mean(ring) {
  const s = ring.reduce((acc, [x, y]) => [acc[0] + x, acc[1] + y], [0, 0]);
  return [s[0] / ring.length, s[1] / ring.length];
}

export function pointInRing([px, py], ring) {
  let inside = false;
  for (let i = 0, j = ring.length - 1; i < ring.length; j = i++) {
    const [xi, yi] = ring[i];
    const [xj, yj] = ring[j];
    if ((yi > py) !== (yj > py) && px < ((xj - xi) * (py - yi)) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

export function pointInPolygon(point, polygon) {
  if (!pointInRing(point, polygon[0])) return false;
  return !polygon.slice(1).some((hole) => pointInRing(point, hole));
}

export function pointInMulti(point, multi) {
  return multi.some((polygon) => pointInPolygon(point, polygon));
}

export function bbox(multi) {
  let minX = Infinity, minY = Infinity, maxX = -Infinity, maxY = -Infinity;
  for (const polygon of multi)
    for (const [x, y] of polygon[0]) {
      minX = Math.min(minX, x); maxX = Math.max(maxX, x);
      minY = Math.min(minY, y); maxY = Math.max(maxY, y);
    }
  return { minX, minY, maxX, maxY };
}

export function closestOnSegment([px, py], [ax, ay], [bx, by]) {
  const dx = bx - ax, dy = by - ay;
  const len = dx * dx + dy * dy;
  const t = len > 0 ? Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / len)) : 0;
  return [ax + t * dx, ay + t * dy];
}

// Closest pair of points between the rings of two multipolygons, holes included (an enclave
// touches its host's hole), vertex to edge both ways: { distance, from, to }.
export function closestPoints(a, b) {
  let best = { distance: Infinity, from: null, to: null };
  const probe = (from, to, swap) => {
    for (const polygon of from)
      for (const point of polygon.flat())
        for (const ring of to.flat()) {
          for (let i = 0; i < ring.length; i++) {
            const q = closestOnSegment(point, ring[i], ring[(i + 1) % ring.length]);
            const d = Math.hypot(q[0] - point[0], q[1] - point[1]);
            if (d < best.distance) best = swap ? { distance: d, from: q, to: point } : { distance: d, from: point, to: q };
          }
        }
  };
  probe(a, b, false);
  probe(b, a, true);
  return best;
}

export function roundPoint([x, y], digits) {
  const f = 10 ** digits;
  return [Math.round(x * f) / f, Math.round(y * f) / f];
}
