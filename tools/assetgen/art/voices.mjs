// The balls' voices: short cartoon calls, three takes of each so a crowd of balls does not
// sound like one. Each take is a different pitch and a slightly different shape.
import { Track, noteFrequency } from '../lib/synth.mjs';

// Takes are a few semitones apart, lowest first.
const TAKES = [0, 3, 7];

// Hit: a squashed "oof", a reedy tone falling fast, with a thud of noise on the impact.
function damage(shift, take) {
  const track = new Track(0.26);
  const f = noteFrequency(55 + shift);
  track.noise({ at: 0, duration: 0.05, gain: 0.5, decay: 0.02, seed: 11 + take });
  track.note({ at: 0.005, duration: 0.16, frequency: f * 1.5, glideTo: f * 0.7, wave: 'reed', gain: 0.8, release: 0.08, decay: 0.12 });
  return track;
}

// Sending units: a rising "hup!", quick and bright, with a little wobble.
function attack(shift) {
  const track = new Track(0.24);
  const f = noteFrequency(60 + shift);
  track.note({ at: 0, duration: 0.14, frequency: f * 0.8, glideTo: f * 1.6, wave: 'triangle', gain: 0.9, attack: 0.01, release: 0.07, vibrato: [18, 0.03] });
  track.note({ at: 0.02, duration: 0.1, frequency: f * 1.6, glideTo: f * 3.2, wave: 'sine', gain: 0.25, release: 0.05 });
  return track;
}

// Taking a base: a happy rising arpeggio of a major chord, bell-like.
function get(shift) {
  const track = new Track(0.5);
  const root = 72 + shift;
  [0, 4, 7, 12].forEach((step, i) => {
    track.note({ at: i * 0.07, duration: 0.08, frequency: noteFrequency(root + step), wave: 'bell', gain: 0.7, release: 0.2, decay: 0.15 });
  });
  return track;
}

// Losing a base: a sad falling pair of notes, a minor third apart, drooping at the end.
function lose(shift) {
  const track = new Track(0.62);
  const high = noteFrequency(64 + shift), low = noteFrequency(61 + shift);
  track.note({ at: 0, duration: 0.16, frequency: high, wave: 'reed', gain: 0.6, attack: 0.02, release: 0.05, vibrato: [6, 0.01] });
  track.note({ at: 0.2, duration: 0.26, frequency: low, glideTo: low * 0.85, wave: 'reed', gain: 0.6, attack: 0.02, release: 0.12, vibrato: [6, 0.015] });
  return track;
}

const VOICES = { Damage: damage, Attack: attack, Get: get, Lose: lose };

// { Damage: [{ name, track }], … } in the order of TAKES.
export function voiceTracks() {
  const out = {};
  for (const [voice, make] of Object.entries(VOICES))
    out[voice] = TAKES.map((shift, take) => ({ name: `${voice.toLowerCase()}-${take + 1}`, track: make(shift, take) }));
  return out;
}
