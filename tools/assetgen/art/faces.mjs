// Our faces: an eyes picture and a mouth picture per face, drawn on the ball of radius 100
// centred at the origin (y down), in the two frames below.
export const EYES_FRAME = { x: -80, y: -70, width: 160, height: 90 };
export const MOUTH_FRAME = { x: -60, y: 10, width: 120, height: 70 };

const K = '#1b1b1b';
const eye = (cx, r = 18, pupil = 9, dx = 3) =>
  `<circle cx="${cx}" cy="-25" r="${r}" fill="#fff" stroke="${K}" stroke-width="5"/><circle cx="${cx + dx}" cy="-23" r="${pupil}" fill="${K}"/>`;
const pair = (r, pupil, dx) => eye(-35, r, pupil, dx) + eye(35, r, pupil, dx);
const line = (d, w = 7, color = K) => `<path d="${d}" stroke="${color}" stroke-width="${w}" fill="none" stroke-linecap="round" stroke-linejoin="round"/>`;
const heart = (cx) => `<path fill="#e53935" stroke="${K}" stroke-width="4" d="M${cx} -10 C${cx - 30} -30 ${cx - 22} -52 ${cx} -40 C${cx + 22} -52 ${cx + 30} -30 ${cx} -10 Z"/>`;
const starEye = (cx) => `<path fill="#ffd600" stroke="${K}" stroke-width="4" d="M${cx} -50 l7 15 16 2 -12 11 3 16 -14 -8 -14 8 3 -16 -12 -11 16 -2z"/>`;

export const FACES = [
  { name: 'Plain', eyes: pair(18, 9, 3), mouth: line('M-22 32 Q0 48 22 32') },
  { name: 'Happy', eyes: line('M-50 -22 Q-35 -40 -20 -22') + line('M20 -22 Q35 -40 50 -22'), mouth: `<path d="M-30 28 Q0 70 30 28 Z" fill="#6d1b1b" stroke="${K}" stroke-width="5"/>` },
  { name: 'Angry', eyes: pair(16, 9, 0) + line('M-58 -52 L-18 -38', 9) + line('M58 -52 L18 -38', 9), mouth: line('M-24 46 Q0 28 24 46') },
  { name: 'Sleepy', eyes: line('M-52 -24 Q-35 -14 -18 -24') + line('M18 -24 Q35 -14 52 -24'), mouth: `<ellipse cx="0" cy="40" rx="9" ry="12" fill="#6d1b1b" stroke="${K}" stroke-width="4"/>` },
  { name: 'Surprised', eyes: pair(22, 7, 0), mouth: `<ellipse cx="0" cy="42" rx="15" ry="20" fill="#6d1b1b" stroke="${K}" stroke-width="5"/>` },
  { name: 'Cool', eyes: `<path fill="${K}" d="M-72 -42 H72 V-34 C72 -2 30 -2 24 -30 H-24 C-30 -2 -72 -2 -72 -34 Z"/><path d="M-58 -32 l14 0" stroke="#fff" stroke-width="4"/>`, mouth: line('M-18 38 Q6 44 26 30') },
  { name: 'Crazy', eyes: eye(-35, 22, 5, 6) + eye(35, 14, 10, -3), mouth: line('M-34 34 L-20 44 L-6 32 L8 44 L22 32 L34 42', 6) },
  { name: 'Love', eyes: heart(-35) + heart(35), mouth: line('M-24 30 Q0 54 24 30') },
  { name: 'Wink', eyes: eye(-35, 18, 9, 3) + line('M20 -24 Q35 -36 50 -24'), mouth: line('M-24 30 Q6 54 28 26') },
  { name: 'Sad', eyes: pair(16, 8, 0) + `<path d="M-46 -6 q-6 12 0 16 q6 -4 0 -16" fill="#4fc3f7"/>`, mouth: line('M-22 48 Q0 30 22 48') },
  { name: 'Evil', eyes: `<path d="M-58 -40 L-16 -26 L-26 -10 L-52 -16 Z" fill="#ffeb3b" stroke="${K}" stroke-width="5"/><path d="M58 -40 L16 -26 L26 -10 L52 -16 Z" fill="#ffeb3b" stroke="${K}" stroke-width="5"/>`, mouth: `<path d="M-32 30 Q0 62 32 30 Q0 44 -32 30 Z" fill="${K}"/><path d="M-14 36 l6 10 6 -8 6 8 6 -10" fill="#fff"/>` },
  { name: 'Cyclops', eyes: `<circle cx="0" cy="-28" r="30" fill="#fff" stroke="${K}" stroke-width="5"/><circle cx="4" cy="-26" r="14" fill="${K}"/>`, mouth: line('M-20 36 Q0 46 20 36') },
  { name: 'Nerd', eyes: pair(14, 7, 2) + `<circle cx="-35" cy="-25" r="24" fill="none" stroke="${K}" stroke-width="6"/><circle cx="35" cy="-25" r="24" fill="none" stroke="${K}" stroke-width="6"/>` + line('M-11 -25 h22', 6), mouth: line('M-20 32 Q0 44 20 32') + `<rect x="-9" y="36" width="18" height="14" fill="#fff" stroke="${K}" stroke-width="3"/>` },
  { name: 'Dizzy', eyes: line('M-50 -40 l28 28 M-22 -40 l-28 28') + line('M22 -40 l28 28 M50 -40 l-28 28'), mouth: line('M-26 40 q13 -12 26 0 q13 12 26 0', 6) },
  { name: 'Starstruck', eyes: starEye(-35) + starEye(35), mouth: `<path d="M-26 30 Q0 64 26 30 Z" fill="#6d1b1b" stroke="${K}" stroke-width="5"/>` },
  { name: 'Robot', eyes: `<rect x="-58" y="-44" width="40" height="32" fill="#80deea" stroke="${K}" stroke-width="5"/><rect x="18" y="-44" width="40" height="32" fill="#80deea" stroke="${K}" stroke-width="5"/>`, mouth: `<rect x="-30" y="28" width="60" height="22" fill="#cfd8dc" stroke="${K}" stroke-width="5"/><path d="M-15 28 v22 M0 28 v22 M15 28 v22" stroke="${K}" stroke-width="4"/>` },
  { name: 'Zombie', eyes: eye(-35, 20, 4, 0) + eye(35, 13, 6, 2), mouth: line('M-28 40 H28', 6) + line('M-18 32 v16 M-6 32 v16 M6 32 v16 M18 32 v16', 4) },
];
