// Turns the atlas's countries into the map's regions: stable names, flags, and the few
// per-case decisions about overseas territories.
import { createRequire } from 'node:module';
import { largestPolygon, polygonCentroid } from './geometry.mjs';

const require = createRequire(import.meta.url);
const isoCountries = require('i18n-iso-countries');

// Atlas names that are abbreviated, carry a hyphen (flag sprite names split at "-") or are
// not plain ASCII. Region names are parts of stored keys: never change one once shipped.
const NAME_OVERRIDES = {
  'W. Sahara': 'Western Sahara',
  'United States of America': 'United States',
  'Dem. Rep. Congo': 'DR Congo',
  'Dominican Rep.': 'Dominican Republic',
  'Falkland Is.': 'Falkland Islands',
  'Fr. S. Antarctic Lands': 'French Southern Lands',
  'Central African Rep.': 'Central African Republic',
  'Eq. Guinea': 'Equatorial Guinea',
  eSwatini: 'Eswatini',
  "Côte d'Ivoire": 'Ivory Coast',
  'Timor-Leste': 'East Timor',
  'Guinea-Bissau': 'Guinea Bissau',
  'Bosnia and Herz.': 'Bosnia and Herzegovina',
  Macedonia: 'North Macedonia',
  'N. Cyprus': 'Northern Cyprus',
  'S. Sudan': 'South Sudan',
  'Solomon Is.': 'Solomon Islands',
};

// Countries the atlas gives no ISO number: matched by name to a flag of the flag set, or to
// one of our own flags.
const FLAG_BY_NAME = { Kosovo: 'xk', 'N. Cyprus': 'own-northern-cyprus', Somaliland: 'own-somaliland' };

// Left out of the map: not a country, nobody to play, and the projection smears it along
// the whole bottom edge.
const EXCLUDED = new Set(['Antarctica']);

// Overseas parts the atlas draws inside their country's shape that become regions of their
// own (still owned by that country at start). Everything else stays with its country.
const SPLITS = [
  { from: 'France', name: 'French Guiana', flag: 'gf', test: ([x, y]) => x < -4 && y < 2 },
];

// Pieces further than this from their country's main land on the other side of the map are
// leftovers of the antimeridian cut (the western Aleutians) and are dropped.
const WRAPPED_PIECE_DISTANCE = 20;

export function asciiName(text) {
  return text.normalize('NFD').replace(/[\u0300-\u036f]/g, '').replace(/-/g, ' ');
}

export function buildRegions(countries) {
  const regions = [];
  for (const country of countries) {
    if (EXCLUDED.has(country.atlasName)) continue;
    const name = NAME_OVERRIDES[country.atlasName] ?? asciiName(country.atlasName);
    const flag = FLAG_BY_NAME[country.atlasName] ?? isoCountries.numericToAlpha2(country.atlasId)?.toLowerCase();
    if (!flag) throw new Error(`No flag for ${country.atlasName}`);
    let territory = dropWrappedPieces(country.shape);
    for (const split of SPLITS.filter((s) => s.from === name)) {
      const part = territory.filter((polygon) => split.test(polygonCentroid(polygon)));
      territory = territory.filter((polygon) => !part.includes(polygon));
      regions.push({ name: split.name, country: name, flag: split.flag, territory: part, atlasIndex: country.index });
    }
    regions.push({ name, country: name, flag, territory, atlasIndex: country.index });
  }
  return regions.sort((a, b) => (a.name < b.name ? -1 : 1));
}

function dropWrappedPieces(shape) {
  const [mx] = polygonCentroid(largestPolygon(shape));
  return shape.filter((polygon) => Math.abs(polygonCentroid(polygon)[0] - mx) < WRAPPED_PIECE_DISTANCE);
}
