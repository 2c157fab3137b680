// Measures what a battle sees: how many provinces the first battle ellipse around each
// province holds, among its region and the neighbour regions (the game's candidate set).
export const ELLIPSE = { width: 0.85, height: 2.0, growth: 1.5, minCount: 6, maxCount: 10 };

export function ellipseStats(regions, links) {
  const byName = new Map(regions.map((r) => [r.name, r]));
  const firstCounts = [];
  const grown = [];
  for (const region of regions) {
    const candidates = [region, ...[...links.get(region.name).keys()].map((n) => byName.get(n))].flatMap((r) => r.provinces);
    for (const target of region.provinces) {
      let w = ELLIPSE.width, h = ELLIPSE.height, passes = 0;
      const inside = () => candidates.filter((p) => {
        const dx = p.position[0] - target.position[0], dy = p.position[1] - target.position[1];
        return (dx * dx) / ((w / 2) ** 2) + (dy * dy) / ((h / 2) ** 2) <= 1;
      }).length;
      const first = inside();
      firstCounts.push(first);
      let n = first;
      while (n <= ELLIPSE.minCount && passes < 20) { w *= ELLIPSE.growth; h *= ELLIPSE.growth; passes++; n = inside(); }
      grown.push(passes);
    }
  }
  const sorted = firstCounts.slice().sort((a, b) => a - b);
  const pct = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const share = (f) => firstCounts.filter(f).length / firstCounts.length;
  return {
    provinces: firstCounts.length,
    firstEllipse: { p10: pct(0.1), p25: pct(0.25), median: pct(0.5), p75: pct(0.75), p90: pct(0.9) },
    shareFirstEllipse7to10: share((n) => n >= 7 && n <= 10),
    shareFirstEllipseAtLeast7: share((n) => n >= 7),
    shareNeedingGrowth: grown.filter((g) => g > 0).length / grown.length,
    maxGrowthPasses: Math.max(...grown),
  };
}
