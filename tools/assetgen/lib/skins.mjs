// The skin catalogue: bodies (flags), hats, faces and packs, each a list whose order is the
// stored id, plus the pictures they need in the atlas.
import { HATS, HAT_FRAME } from '../art/hats.mjs';
import { FACES, EYES_FRAME, MOUTH_FRAME } from '../art/faces.mjs';
import { UI_SPRITES } from '../art/ui.mjs';
import { ballFrameSvg, ballFrameGeometry, BALL_RADIUS_PX } from './atlas.mjs';
import { hashString } from './random.mjs';

const slug = (name) => name.toLowerCase().replace(/[^a-z0-9]+/g, '-').replace(/^-|-$/g, '');

export const hatSprite = (hat) => `hat-${slug(hat.name)}`;
export const eyesSprite = (face) => `face-${slug(face.name)}-eyes`;
export const mouthSprite = (face) => `face-${slug(face.name)}-mouth`;

export function bodyAssets(flags) {
  return flags.map((f) => ({ file: `${f.code}.json`, asset: { Name: f.code, Flag: f.sprite, FractionColor: f.color } }));
}

export function hatAssets() {
  return HATS.map((h) => ({ file: `${slug(h.name)}.json`, asset: { Name: h.name, Hat: h.svg ? hatSprite(h) : null } }));
}

export function faceAssets() {
  return FACES.map((f) => ({ file: `${slug(f.name)}.json`, asset: { Name: f.name, Eye: eyesSprite(f), Mouth: mouthSprite(f) } }));
}

// Designed packs first, then the packs of the fractions that are not countries, then one
// per country (its fraction's look). The order is the stored pack id: append only.
const DESIGNED_PACKS = [
  ['Royal Court', 'gb', 'Crown', 'Plain'], ['Mariachi', 'mx', 'Sombrero', 'Happy'],
  ['Parisian', 'fr', 'Beret', 'Cool'], ['Northmen', 'no', 'Viking Helmet', 'Angry'],
  ['Wild West', 'us', 'Cowboy Hat', 'Wink'], ['Bazaar', 'ma', 'Fez', 'Happy'],
  ['Sushi Chef', 'jp', 'Chef Hat', 'Happy'], ['Pirate Crew', 'jm', 'Pirate Hat', 'Evil'],
  ['Wizard School', 'gb-sct', 'Wizard Hat', 'Nerd'], ['Carnival', 'br', 'Party Hat', 'Starstruck'],
  ['Winter Holiday', 'fi', 'Santa Hat', 'Happy'], ['Ski Trip', 'ch', 'Beanie', 'Sleepy'],
  ['Graduate', 'kr', 'Graduation Cap', 'Nerd'], ['Gentleman', 'gb-eng', 'Bowler Hat', 'Cool'],
  ['Dojo', 'jp', 'Headband', 'Angry'], ['Commando', 'au', 'Helmet', 'Angry'],
  ['Home Run', 'do', 'Cap', 'Happy'], ['Top Banker', 'lu', 'Top Hat', 'Cool'],
  ['Mad Scientist', 'de', 'No Hat', 'Crazy'], ['Robot Army', 'sg', 'Helmet', 'Robot'],
  ['Lovebirds', 'it', 'No Hat', 'Love'], ['Dizzy Sailor', 'gr', 'Cap', 'Dizzy'],
  ['Cyclops Isle', 'cy', 'No Hat', 'Cyclops'], ['Rainy Day', 'ie', 'Beanie', 'Sad'],
];

export const ZOMBIE_PACKS = ['Zombie Horde', 'Zombie Plague'];
export const VIKING_PACK = 'Vikings';
const SPECIAL_PACKS = [
  ['Zombie Horde', 'special-zombies', 'No Hat', 'Zombie'],
  ['Zombie Plague', 'special-zombies-toxic', 'Beanie', 'Zombie'],
  ['Vikings', 'special-vikings', 'Viking Helmet', 'Angry'],
];

// Countries whose ball wears a hat that belongs to them; the rest draw one by name.
const COUNTRY_HATS = {
  mx: 'Sombrero', fr: 'Beret', no: 'Viking Helmet', se: 'Viking Helmet', dk: 'Viking Helmet',
  is: 'Viking Helmet', us: 'Cowboy Hat', gb: 'Top Hat', ma: 'Fez', tr: 'Fez', br: 'Party Hat',
  fi: 'Santa Hat', ca: 'Beanie', jp: 'Headband', it: 'Chef Hat', ie: 'Bowler Hat', th: 'Crown',
};

function pack(name, body, hat, face) {
  return { file: `${slug(name)}.json`, asset: { Name: name, BodyPackSkin: body, HatPackSkin: hat, FacePackSkin: face } };
}

export function packAssets(countries) {
  const designed = DESIGNED_PACKS.map(([n, b, h, f]) => pack(n, b, h, f));
  const special = SPECIAL_PACKS.map(([n, b, h, f]) => pack(n, b, h, f));
  const country = countries.map(({ name, flag }) => {
    const h = hashString(name);
    const hat = COUNTRY_HATS[flag] ?? (h % 5 < 2 ? HATS[1 + (h % (HATS.length - 1))].name : 'No Hat');
    const face = FACES[(h >>> 8) % FACES.length].name;
    const p = pack(name, flag, hat, face);
    p.file = `country-${flag}.json`;
    return p;
  });
  return [...designed, ...special, ...country];
}

// Pictures for the atlas: round flags, hats, eyes, mouths, interface sprites.
export function atlasItems(flags) {
  const items = flags.map((f) => ({ name: f.sprite, width: BALL_RADIUS_PX * 2, height: BALL_RADIUS_PX * 2, svg: f.svg, frame: 'ball', size: [2, 2], offset: [0, 0], circle: true }));
  const ballItem = (name, frame, body) => {
    const g = ballFrameGeometry(frame);
    return { name, width: g.width, height: g.height, svg: ballFrameSvg(frame, body), frame: 'ball', size: g.size, offset: g.offset };
  };
  for (const hat of HATS.filter((h) => h.svg)) items.push(ballItem(hatSprite(hat), HAT_FRAME, hat.svg));
  for (const face of FACES) {
    items.push(ballItem(eyesSprite(face), EYES_FRAME, face.eyes));
    items.push(ballItem(mouthSprite(face), MOUTH_FRAME, face.mouth));
  }
  for (const [name, s] of Object.entries(UI_SPRITES)) items.push({ name, width: s.width, height: s.height, svg: s.svg, frame: 'ui', size: [s.width, s.height], offset: [0, 0] });
  return items;
}
