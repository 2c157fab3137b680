// Small interface and map sprites of our own. Each has a pixel size in the atlas.
const svg = (w, h, body) => ({ width: w, height: h, svg: `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${w} ${h}">${body}</svg>` });
const K = '#1b1b1b';
const starPath = (cx, cy, r) => {
  const pts = [];
  for (let i = 0; i < 10; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    const rr = i % 2 === 0 ? r : r * 0.45;
    pts.push(`${(cx + rr * Math.cos(a)).toFixed(1)},${(cy + rr * Math.sin(a)).toFixed(1)}`);
  }
  return `<polygon points="${pts.join(' ')}" fill="#ffd600" stroke="${K}" stroke-width="2"/>`;
};
const coin = (cx, cy, r) => `<circle cx="${cx}" cy="${cy}" r="${r}" fill="#ffc107" stroke="${K}" stroke-width="2"/><circle cx="${cx}" cy="${cy}" r="${r * 0.55}" fill="none" stroke="#b28704" stroke-width="2"/>`;
const row = (n, draw) => svg(24 * n, 24, Array.from({ length: n }, (_, i) => draw(12 + 24 * i, 12, 10)).join(''));
const chest = (body, band, lock) => svg(96, 80,
  `<rect x="6" y="30" width="84" height="44" rx="6" fill="${body}" stroke="${K}" stroke-width="4"/><path d="M6 34 C6 4 90 4 90 34 Z" fill="${body}" stroke="${K}" stroke-width="4"/>` +
  `<rect x="6" y="30" width="84" height="9" fill="${band}" stroke="${K}" stroke-width="3"/><rect x="40" y="28" width="16" height="22" rx="3" fill="${lock}" stroke="${K}" stroke-width="3"/>`);

export const UI_SPRITES = {
  'ui-circle': svg(64, 64, '<circle cx="32" cy="32" r="31" fill="#fff"/>'),
  'ui-ball-shade': svg(96, 96,
    '<defs><radialGradient id="s" cx="38%" cy="32%" r="70%"><stop offset="0" stop-color="#fff" stop-opacity="0.45"/><stop offset="0.45" stop-color="#fff" stop-opacity="0"/><stop offset="0.85" stop-color="#000" stop-opacity="0.18"/><stop offset="1" stop-color="#000" stop-opacity="0.4"/></radialGradient></defs>' +
      '<circle cx="48" cy="48" r="47" fill="url(#s)"/><circle cx="48" cy="48" r="45.5" fill="none" stroke="#1b1b1b" stroke-width="3"/>'),
  'ui-arrow': svg(48, 64, '<path d="M24 2 L46 30 H32 V62 H16 V30 H2 Z" fill="#fff" stroke="#1b1b1b" stroke-width="3" stroke-linejoin="round"/>'),
  'ui-arrow-strip': svg(64, 16, '<path d="M4 2 L16 8 L4 14 M24 2 L36 8 L24 14 M44 2 L56 8 L44 14" stroke="#fff" stroke-width="4" fill="none"/>'),
  'ui-marker': svg(48, 64, '<path d="M24 62 C10 40 4 32 4 22 A20 20 0 0 1 44 22 C44 32 38 40 24 62 Z" fill="#fff" stroke="#1b1b1b" stroke-width="3"/><path d="M14 14 L34 30 M34 14 L14 30" stroke="#1b1b1b" stroke-width="5" stroke-linecap="round"/>'),
  'ui-lock': svg(48, 56, '<path d="M12 24 V16 A12 12 0 0 1 36 16 V24" stroke="#1b1b1b" stroke-width="6" fill="none"/><rect x="6" y="24" width="36" height="28" rx="5" fill="#ffca28" stroke="#1b1b1b" stroke-width="3"/><circle cx="24" cy="37" r="4" fill="#1b1b1b"/>'),
  'ui-open': svg(48, 56, '<path d="M12 24 V16 A12 12 0 0 1 36 12" stroke="#1b1b1b" stroke-width="6" fill="none"/><rect x="6" y="24" width="36" height="28" rx="5" fill="#66bb6a" stroke="#1b1b1b" stroke-width="3"/><circle cx="24" cy="37" r="4" fill="#1b1b1b"/>'),
  // A base at its cap pauses its production: two bars on a disc, unlike the links' padlock.
  'ui-pause': svg(48, 48, '<circle cx="24" cy="24" r="22" fill="#e3f2fd" stroke="#1b1b1b" stroke-width="3"/><rect x="14" y="12" width="7" height="24" rx="2" fill="#1b1b1b"/><rect x="27" y="12" width="7" height="24" rx="2" fill="#1b1b1b"/>'),
  'ui-nuke-target': svg(64, 64, '<circle cx="32" cy="32" r="26" fill="none" stroke="#e53935" stroke-width="5"/><circle cx="32" cy="32" r="12" fill="none" stroke="#e53935" stroke-width="4"/><path d="M32 0 V18 M32 46 V64 M0 32 H18 M46 32 H64" stroke="#e53935" stroke-width="4"/>'),
  'ui-fortification': svg(64, 56, '<path d="M4 54 V20 H14 V10 H24 V20 H40 V10 H50 V20 H60 V54 Z" fill="#9e9e9e" stroke="#1b1b1b" stroke-width="3"/><rect x="26" y="34" width="12" height="20" fill="#5d4037"/>'),
  'chest-wood': chest('#a1662f', '#6d4c41', '#bdbdbd'),
  'chest-silver': chest('#90a4ae', '#546e7a', '#eceff1'),
  'chest-gold': chest('#ffb300', '#e65100', '#fff59d'),
};
for (let n = 1; n <= 5; n++) {
  UI_SPRITES[`ui-stars-${n}`] = row(n, starPath);
  UI_SPRITES[`ui-coins-${n}`] = row(n, coin);
}
