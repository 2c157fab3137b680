// Our hats, drawn around a ball of radius 100 centred at the origin (y down): every hat
// shares the frame below, so the front end places them all the same way.
export const HAT_FRAME = { x: -130, y: -230, width: 260, height: 180 };

const O = 'stroke="#1b1b1b" stroke-width="6" stroke-linejoin="round"';

export const HATS = [
  { name: 'No Hat', svg: null },
  { name: 'Crown', svg: `<path ${O} fill="#f4c430" d="M-70 -80 L-80 -170 L-40 -120 L0 -185 L40 -120 L80 -170 L70 -80 Z"/><rect ${O} fill="#e0a800" x="-72" y="-98" width="144" height="22" rx="6"/><circle cx="0" cy="-135" r="11" fill="#d62828"/><circle cx="-45" cy="-112" r="8" fill="#1e88e5"/><circle cx="45" cy="-112" r="8" fill="#43a047"/>` },
  { name: 'Top Hat', svg: `<ellipse ${O} fill="#222" cx="0" cy="-82" rx="95" ry="16"/><rect ${O} fill="#222" x="-55" y="-215" width="110" height="135" rx="8"/><rect fill="#b71c1c" x="-55" y="-112" width="110" height="20"/>` },
  { name: 'Cap', svg: `<path ${O} fill="#1565c0" d="M-88 -78 C-88 -150 88 -150 88 -78 Z"/><path ${O} fill="#0d47a1" d="M40 -84 C90 -92 128 -86 128 -74 C100 -68 60 -70 40 -76 Z"/><circle cx="0" cy="-138" r="9" fill="#0d47a1"/>` },
  { name: 'Helmet', svg: `<path ${O} fill="#556b2f" d="M-100 -72 C-100 -170 100 -170 100 -72 Z"/><rect ${O} fill="#4a5d23" x="-112" y="-84" width="224" height="16" rx="8"/><path d="M-60 -110 h120" stroke="#3b4a1c" stroke-width="8"/>` },
  { name: 'Viking Helmet', svg: `<path ${O} fill="#b0bec5" d="M-86 -78 C-86 -165 86 -165 86 -78 Z"/><path ${O} fill="#f5f0e1" d="M-80 -110 C-125 -120 -130 -175 -112 -205 C-112 -165 -92 -140 -66 -132 Z"/><path ${O} fill="#f5f0e1" d="M80 -110 C125 -120 130 -175 112 -205 C112 -165 92 -140 66 -132 Z"/><rect ${O} fill="#8d6e63" x="-90" y="-90" width="180" height="18" rx="6"/><rect ${O} fill="#8d6e63" x="-9" y="-160" width="18" height="75"/>` },
  { name: 'Fez', svg: `<path ${O} fill="#c62828" d="M-58 -78 L-44 -170 L44 -170 L58 -78 Z"/><path d="M0 -170 C10 -150 30 -130 34 -100" stroke="#1b1b1b" stroke-width="6" fill="none"/><circle cx="34" cy="-96" r="9" fill="#ffb300"/>` },
  { name: 'Beret', svg: `<path ${O} fill="#263238" d="M-100 -96 C-110 -150 40 -175 95 -120 C108 -100 70 -86 0 -86 C-50 -86 -95 -88 -100 -96 Z"/><circle cx="-5" cy="-152" r="9" fill="#263238"/>` },
  { name: 'Sombrero', svg: `<ellipse ${O} fill="#e6b34a" cx="0" cy="-84" rx="128" ry="28"/><path ${O} fill="#e6b34a" d="M-52 -90 C-50 -170 -25 -190 0 -190 C25 -190 50 -170 52 -90 Z"/><path d="M-50 -112 h100" stroke="#c62828" stroke-width="14"/><path d="M-118 -84 q118 40 236 0" stroke="#2e7d32" stroke-width="8" fill="none"/>` },
  { name: 'Cowboy Hat', svg: `<path ${O} fill="#8d5524" d="M-125 -100 C-110 -70 110 -70 125 -100 C100 -86 -100 -86 -125 -100 Z"/><path ${O} fill="#a0632d" d="M-60 -88 C-70 -150 -50 -175 -20 -165 L0 -150 L20 -165 C50 -175 70 -150 60 -88 Z"/><path d="M-60 -102 h120" stroke="#4e342e" stroke-width="12"/>` },
  { name: 'Party Hat', svg: `<path ${O} fill="#ab47bc" d="M-55 -82 L0 -210 L55 -82 Z"/><path d="M-38 -122 L38 -122 M-20 -165 L20 -165" stroke="#ffeb3b" stroke-width="10"/><circle ${O} fill="#ffeb3b" cx="0" cy="-212" r="14"/>` },
  { name: 'Wizard Hat', svg: `<ellipse ${O} fill="#283593" cx="0" cy="-84" rx="112" ry="20"/><path ${O} fill="#303f9f" d="M-62 -88 C-40 -150 -10 -200 40 -222 C20 -190 40 -140 62 -88 Z"/><path fill="#ffd54f" d="M-10 -150 l6 14 15 2 -11 10 3 15 -13 -8 -13 8 3 -15 -11 -10 15 -2z"/>` },
  { name: 'Chef Hat', svg: `<rect ${O} fill="#fafafa" x="-58" y="-118" width="116" height="40" rx="6"/><path ${O} fill="#fff" d="M-58 -118 C-110 -120 -100 -190 -50 -175 C-40 -215 40 -215 50 -175 C100 -190 110 -120 58 -118 Z"/>` },
  { name: 'Pirate Hat', svg: `<path ${O} fill="#212121" d="M-122 -88 C-100 -180 100 -180 122 -88 C60 -112 -60 -112 -122 -88 Z"/><circle cx="0" cy="-135" r="20" fill="#fafafa"/><path d="M-12 -147 l24 24 M12 -147 l-24 24" stroke="#212121" stroke-width="6"/><path d="M-110 -96 C-60 -118 60 -118 110 -96" stroke="#ffca28" stroke-width="6" fill="none"/>` },
  { name: 'Santa Hat', svg: `<path ${O} fill="#d32f2f" d="M-82 -86 C-70 -170 40 -200 100 -150 C70 -150 60 -120 76 -86 Z"/><rect ${O} fill="#fafafa" x="-92" y="-100" width="184" height="28" rx="14"/><circle ${O} fill="#fafafa" cx="104" cy="-148" r="18"/>` },
  { name: 'Beanie', svg: `<path ${O} fill="#00897b" d="M-90 -80 C-90 -160 90 -160 90 -80 Z"/><rect ${O} fill="#00695c" x="-94" y="-96" width="188" height="26" rx="8"/><circle ${O} fill="#ff7043" cx="0" cy="-158" r="18"/>` },
  { name: 'Graduation Cap', svg: `<path ${O} fill="#212121" d="M-62 -84 L-62 -124 L62 -124 L62 -84 C30 -74 -30 -74 -62 -84 Z"/><path ${O} fill="#303030" d="M-125 -140 L0 -180 L125 -140 L0 -100 Z"/><path d="M0 -140 L90 -128 L90 -90" stroke="#ffc107" stroke-width="6" fill="none"/><circle cx="90" cy="-86" r="9" fill="#ffc107"/>` },
  { name: 'Bowler Hat', svg: `<ellipse ${O} fill="#3e2723" cx="0" cy="-84" rx="100" ry="18"/><path ${O} fill="#4e342e" d="M-68 -86 C-70 -175 70 -175 68 -86 Z"/><path d="M-67 -100 h134" stroke="#212121" stroke-width="12"/>` },
  { name: 'Headband', svg: `<path ${O} fill="#e53935" d="M-96 -62 C-60 -86 60 -86 96 -62 L92 -42 C60 -64 -60 -64 -92 -42 Z"/><path ${O} fill="#e53935" d="M88 -58 C110 -70 125 -60 128 -40 C112 -48 100 -46 90 -44 Z"/><circle cx="0" cy="-66" r="10" fill="#fff"/>` },
];
