// Packs every picture into one texture atlas: a PNG and a table of named rectangles.
import { Resvg } from '@resvg/resvg-js';

export const BALL_RADIUS_PX = 48; // a ball of radius 1 (100 drawing units) is 96 px across
const PADDING = 2;
const ATLAS_WIDTH = 2048;

// item: { name, width, height (px), svg, frame: 'ball' | 'ui', size, offset, circle? }
export function buildAtlas(items) {
  const placed = shelfPack(items.slice().sort((a, b) => b.height - a.height || (a.name < b.name ? -1 : 1)));
  const height = nextPowerOfTwo(Math.max(...placed.map((p) => p.y + p.height + PADDING)));
  const png = render(placed, height);
  const sprites = {};
  for (const p of placed.slice().sort((a, b) => (a.name < b.name ? -1 : 1))) {
    sprites[p.name] = { Rect: [p.x, p.y, p.width, p.height], Frame: p.frame, Size: p.size, Offset: p.offset };
  }
  return { png, json: { Image: 'atlas.png', Width: ATLAS_WIDTH, Height: height, Sprites: sprites } };
}

function shelfPack(items) {
  let x = PADDING, y = PADDING, shelf = 0;
  return items.map((item) => {
    if (x + item.width + PADDING > ATLAS_WIDTH) { x = PADDING; y += shelf + PADDING; shelf = 0; }
    const placed = { ...item, x, y };
    x += item.width + PADDING;
    shelf = Math.max(shelf, item.height);
    return placed;
  });
}

const nextPowerOfTwo = (n) => 2 ** Math.ceil(Math.log2(n));

function render(placed, height) {
  const parts = placed.map((p, i) => {
    const href = `data:image/svg+xml;base64,${Buffer.from(p.svg).toString('base64')}`;
    const image = `<image x="${p.x}" y="${p.y}" width="${p.width}" height="${p.height}" preserveAspectRatio="none" href="${href}"`;
    if (!p.circle) return `${image}/>`;
    const r = p.width / 2;
    return `<clipPath id="c${i}"><circle cx="${p.x + r}" cy="${p.y + r}" r="${r}"/></clipPath>${image} clip-path="url(#c${i})"/>`;
  });
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${ATLAS_WIDTH}" height="${height}" viewBox="0 0 ${ATLAS_WIDTH} ${height}">${parts.join('')}</svg>`;
  return new Resvg(svg, { font: { loadSystemFonts: false }, imageRendering: 0, shapeRendering: 2 }).render().asPng();
}

// Wraps a drawing made in ball units (radius 100) into an SVG of its frame.
export function ballFrameSvg(frame, body) {
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="${frame.x} ${frame.y} ${frame.width} ${frame.height}">${body}</svg>`;
}

// Size and centre offset of a frame in ball radii, y up.
export function ballFrameGeometry(frame) {
  return {
    size: [frame.width / 100, frame.height / 100],
    offset: [(frame.x + frame.width / 2) / 100, -(frame.y + frame.height / 2) / 100],
    width: Math.round((frame.width / 100) * BALL_RADIUS_PX),
    height: Math.round((frame.height / 100) * BALL_RADIUS_PX),
  };
}
