// Places given in longitude and latitude: the straits the region links cross (one point on
// each shore) and the parts of the world a tap on the map jumps to.
export const STRAITS = [
  { name: 'Strait of Gibraltar', a: 'Spain', b: 'Morocco', at: [[-5.6, 36.1], [-5.8, 35.7]] },
  { name: 'Strait of Dover', a: 'United Kingdom', b: 'France', at: [[1.3, 51.1], [1.8, 50.9]] },
  { name: 'Oresund', a: 'Denmark', b: 'Sweden', at: [[12.6, 55.7], [13.0, 55.6]] },
  { name: 'Bab el Mandeb', a: 'Yemen', b: 'Djibouti', at: [[43.4, 12.7], [43.3, 12.4]] },
  { name: 'Strait of Hormuz', a: 'Iran', b: 'Oman', at: [[56.3, 27.1], [56.3, 26.3]] },
  { name: 'Palk Strait', a: 'India', b: 'Sri Lanka', at: [[79.3, 9.3], [80.0, 9.6]] },
  { name: 'Korea Strait', a: 'South Korea', b: 'Japan', at: [[129.0, 35.1], [130.4, 33.6]] },
  { name: 'Torres Strait', a: 'Australia', b: 'Papua New Guinea', at: [[142.5, -10.7], [143.0, -9.0]] },
  { name: 'Strait of Sicily', a: 'Italy', b: 'Tunisia', at: [[12.5, 37.7], [11.0, 37.0]] },
  { name: 'Taiwan Strait', a: 'China', b: 'Taiwan', at: [[119.5, 25.5], [120.5, 24.5]] },
  { name: 'Florida Straits', a: 'United States', b: 'Cuba', at: [[-80.9, 25.2], [-81.5, 23.0]] },
  { name: 'Strait of Tiran', a: 'Egypt', b: 'Saudi Arabia', at: [[34.3, 28.0], [35.0, 28.0]] },
];

// The parts of the world a quick tap on the zoomed-out map jumps to: a centre (longitude,
// latitude) and the radius of the tappable circle around it, in world units.
export const WORLD_PARTS = [
  { name: 'Europe', radius: 2.0, at: [15, 50] },
  { name: 'Africa', radius: 3.2, at: [20, 5] },
  { name: 'Middle East', radius: 1.3, at: [45, 28] },
  { name: 'Asia', radius: 3.6, at: [95, 40] },
  { name: 'North America', radius: 3.6, at: [-100, 45] },
  { name: 'South America', radius: 2.6, at: [-60, -15] },
  { name: 'Oceania', radius: 2.3, at: [140, -25] },
];
