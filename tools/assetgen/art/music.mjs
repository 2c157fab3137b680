// The two music loops: a calm one for the world map and a driving one for the battles. Each is
// eight bars of chords, bass, melody (and drums in battle) written out note by note; the loop's
// length is a whole number of bars, so it repeats on the beat.
import { Track, noteFrequency } from '../lib/synth.mjs';

const BEATS_PER_BAR = 4;

// Note numbers of the chords, one per bar, and the bass root of each.
const CHORDS = {
  C: [60, 64, 67], Am: [57, 60, 64], F: [57, 60, 65], G: [55, 59, 62], Em: [55, 59, 64], E: [56, 59, 64],
};
const ROOTS = { C: 48, Am: 45, F: 41, G: 43, Em: 40, E: 40 };

function song(bpm, bars) {
  const beat = 60 / bpm;
  return { beat, track: new Track(bars * BEATS_PER_BAR * beat, { loop: true }) };
}

// melody: per bar, [beat in the bar, note, length in beats].
function playMelody({ beat, track }, melody, sound) {
  melody.forEach((bar, b) => {
    for (const [at, note, length] of bar)
      track.note({ ...sound, at: (b * BEATS_PER_BAR + at) * beat, duration: length * beat * 0.9, frequency: noteFrequency(note) });
  });
}

const MAP_CHORDS = ['C', 'Am', 'F', 'G', 'C', 'Em', 'F', 'G'];
const MAP_MELODY = [
  [[0, 72, 1], [1, 76, 1], [2, 79, 1.5], [3.5, 76, 0.5]],
  [[0, 76, 1], [1, 72, 1], [2, 69, 2]],
  [[0, 69, 1], [1, 72, 1], [2, 74, 1], [3, 72, 1]],
  [[0, 74, 2], [2, 67, 2]],
  [[0, 72, 0.5], [0.5, 74, 0.5], [1, 76, 1], [2, 79, 1], [3, 81, 1]],
  [[0, 79, 1.5], [1.5, 76, 0.5], [2, 71, 2]],
  [[0, 72, 1], [1, 69, 1], [2, 72, 1], [3, 74, 1]],
  [[0, 74, 1], [1, 71, 1], [2, 67, 2]],
];

// The world map: 90 beats a minute, soft pads, a plucked bass and a bell melody.
export function mapMusic() {
  const music = song(90, MAP_CHORDS.length);
  const { beat, track } = music;
  MAP_CHORDS.forEach((chord, bar) => {
    const at = bar * BEATS_PER_BAR * beat;
    for (const note of CHORDS[chord])
      track.note({ at, duration: BEATS_PER_BAR * beat, frequency: noteFrequency(note), wave: 'triangle', gain: 0.16, attack: 0.4, release: 0.8 });
    for (const half of [0, 2])
      track.note({ at: at + half * beat, duration: 1.8 * beat, frequency: noteFrequency(ROOTS[chord]), wave: 'triangle', gain: 0.45, attack: 0.01, release: 0.2, decay: 0.7 });
  });
  playMelody(music, MAP_MELODY, { wave: 'bell', gain: 0.32, attack: 0.01, release: 0.35, decay: 0.5 });
  return track;
}

const BATTLE_CHORDS = ['Am', 'F', 'G', 'Em', 'Am', 'F', 'G', 'E'];
const BATTLE_MELODY = [
  [[0, 69, 0.5], [0.5, 72, 0.5], [1, 76, 1], [2, 74, 0.5], [2.5, 72, 0.5], [3, 69, 1]],
  [[0, 72, 2], [2, 69, 2]],
  [[0, 71, 0.5], [0.5, 74, 0.5], [1, 79, 1], [2, 74, 1], [3, 71, 1]],
  [[0, 71, 2], [2, 67, 2]],
  [[0, 76, 1], [1, 79, 0.5], [1.5, 76, 0.5], [2, 72, 1], [3, 74, 1]],
  [[0, 77, 1.5], [1.5, 76, 0.5], [2, 72, 2]],
  [[0, 74, 1], [1, 76, 0.5], [1.5, 74, 0.5], [2, 71, 1], [3, 67, 1]],
  [[0, 68, 1], [1, 71, 1], [2, 76, 2]],
];
// Chord tones in eighths over each bar: root, fifth, octave, fifth, third, fifth, octave, fifth.
const ARPEGGIO = [0, 2, 3, 2, 1, 2, 3, 2];

function drums({ beat, track }, bars) {
  for (let bar = 0; bar < bars; bar++) {
    const at = bar * BEATS_PER_BAR * beat;
    for (const kick of [0, 2, 2.5])
      track.note({ at: at + kick * beat, duration: 0.12, frequency: 110, glideTo: 45, wave: 'sine', gain: 0.9, attack: 0.002, release: 0.04, decay: 0.07 });
    for (const snare of [1, 3]) {
      track.noise({ at: at + snare * beat, duration: 0.16, gain: 0.45, decay: 0.05, bright: 0.3, seed: 100 + bar * 4 + snare });
      track.note({ at: at + snare * beat, duration: 0.05, frequency: 190, glideTo: 150, wave: 'triangle', gain: 0.3, release: 0.03, decay: 0.03 });
    }
    for (let eighth = 0; eighth < 2 * BEATS_PER_BAR; eighth++)
      track.noise({ at: at + (eighth / 2) * beat, duration: 0.04, gain: eighth % 2 ? 0.12 : 0.2, decay: 0.012, bright: 0.95, seed: 500 + bar * 8 + eighth });
  }
}

// The battle: 140 beats a minute in A minor, drums, a pulsing bass, an arpeggio and a reed lead.
export function battleMusic() {
  const music = song(140, BATTLE_CHORDS.length);
  const { beat, track } = music;
  drums(music, BATTLE_CHORDS.length);
  BATTLE_CHORDS.forEach((chord, bar) => {
    const at = bar * BEATS_PER_BAR * beat;
    const [root, third, fifth] = CHORDS[chord];
    const tones = [root, third, fifth, root + 12];
    ARPEGGIO.forEach((tone, eighth) => {
      const when = at + (eighth / 2) * beat;
      track.note({ at: when, duration: 0.4 * beat, frequency: noteFrequency(ROOTS[chord]), wave: 'reed', gain: 0.3, attack: 0.005, release: 0.05, decay: 0.12 });
      track.note({ at: when, duration: 0.3 * beat, frequency: noteFrequency(tones[tone] + 12), wave: 'bell', gain: 0.12, release: 0.1, decay: 0.1 });
    });
  });
  playMelody(music, BATTLE_MELODY, { wave: 'reed', gain: 0.26, attack: 0.02, release: 0.12, vibrato: [5.5, 0.006] });
  return track;
}
