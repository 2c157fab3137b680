// Our own flag drawings (512 × 512, like the flag set's square flags): the two countries the
// flag set has no flag for, and the flags of the fractions that are not countries.
const svg = (body) => `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">${body}</svg>`;

const star = (cx, cy, r, fill) => {
  const points = [];
  for (let i = 0; i < 10; i++) {
    const a = -Math.PI / 2 + (i * Math.PI) / 5;
    const radius = i % 2 === 0 ? r : r * 0.4;
    points.push(`${(cx + radius * Math.cos(a)).toFixed(1)},${(cy + radius * Math.sin(a)).toFixed(1)}`);
  }
  return `<polygon fill="${fill}" points="${points.join(' ')}"/>`;
};

export const OWN_FLAGS = {
  'own-northern-cyprus': {
    name: 'Northern Cyprus',
    svg: svg(
      '<rect width="512" height="512" fill="#fff"/><rect y="60" width="512" height="50" fill="#e30a17"/>' +
        '<rect y="402" width="512" height="50" fill="#e30a17"/><circle cx="236" cy="256" r="92" fill="#e30a17"/>' +
        '<circle cx="262" cy="256" r="74" fill="#fff"/>' + star(330, 256, 52, '#e30a17'),
    ),
  },
  'own-somaliland': {
    name: 'Somaliland',
    svg: svg(
      '<rect width="512" height="171" fill="#006d21"/><rect y="171" width="512" height="170" fill="#fff"/>' +
        '<rect y="341" width="512" height="171" fill="#d21034"/>' + star(256, 256, 70, '#000'),
    ),
  },
};

export const SPECIAL_FLAGS = {
  'special-neutral': {
    name: 'Neutral',
    svg: svg('<rect width="512" height="512" fill="#e8e8e8"/><circle cx="256" cy="256" r="150" fill="none" stroke="#c4c4c4" stroke-width="36"/>'),
    color: [1, 1, 1, 1],
  },
  'special-zombies': {
    name: 'Zombie Horde',
    svg: svg(
      '<rect width="512" height="512" fill="#2f4f1f"/><circle cx="256" cy="250" r="150" fill="#8bc34a"/>' +
        '<circle cx="200" cy="225" r="38" fill="#2f4f1f"/><circle cx="312" cy="225" r="38" fill="#2f4f1f"/>' +
        '<path d="M196 320h120v36h-24v-18h-24v18h-24v-18h-24v18h-24z" fill="#2f4f1f"/>' +
        '<path d="M0 470l60-40 50 40 60-40 50 40 60-40 50 40 60-40 62 40V512H0z" fill="#6b8e23"/>',
    ),
    color: [0.42, 0.62, 0.22, 1],
  },
  'special-zombies-toxic': {
    name: 'Zombie Plague',
    svg: svg(
      '<rect width="512" height="512" fill="#3b1f4f"/><circle cx="256" cy="256" r="56" fill="#c6ff00"/>' +
        '<g fill="#c6ff00"><circle cx="256" cy="128" r="70"/><circle cx="145" cy="320" r="70"/><circle cx="367" cy="320" r="70"/></g>' +
        '<g fill="#3b1f4f"><circle cx="256" cy="100" r="46"/><circle cx="121" cy="334" r="46"/><circle cx="391" cy="334" r="46"/><circle cx="256" cy="256" r="26"/></g>',
    ),
    color: [0.52, 0.3, 0.62, 1],
  },
  'special-vikings': {
    name: 'Vikings',
    svg: svg(
      '<rect width="512" height="512" fill="#1c2a44"/><rect x="150" width="70" height="512" fill="#d4a017"/>' +
        '<rect y="221" width="512" height="70" fill="#d4a017"/><circle cx="185" cy="256" r="80" fill="#8b1e1e" stroke="#d4a017" stroke-width="20"/>' +
        '<path d="M150 256h70M185 221v70" stroke="#d4a017" stroke-width="16"/>',
    ),
    color: [0.66, 0.47, 0.22, 1],
  },
};
