// The game's own signals, as opposed to the balls' voices: a base changing hands, a battle won
// and lost, and the interface's tap. Each is heard every time, so they stay short and quiet.
import { Track, noteFrequency } from '../lib/synth.mjs';

// A base changes hands: a bright two-note "ding" over a soft thud.
function capture() {
  const track = new Track(0.3);
  track.noise({ at: 0, duration: 0.04, gain: 0.3, decay: 0.02, seed: 31 });
  track.note({ at: 0, duration: 0.07, frequency: noteFrequency(79), wave: 'bell', gain: 0.6, release: 0.1, decay: 0.1 });
  track.note({ at: 0.07, duration: 0.1, frequency: noteFrequency(84), wave: 'bell', gain: 0.6, release: 0.12, decay: 0.12 });
  return track;
}

// A battle won: a rising fanfare of a major chord ending on a held octave.
function win() {
  const track = new Track(1.3);
  [0, 4, 7].forEach((step, i) => {
    track.note({ at: i * 0.13, duration: 0.12, frequency: noteFrequency(67 + step), wave: 'triangle', gain: 0.7, release: 0.06 });
  });
  track.note({ at: 0.39, duration: 0.5, frequency: noteFrequency(79), wave: 'triangle', gain: 0.8, release: 0.35, vibrato: [6, 0.01] });
  track.note({ at: 0.39, duration: 0.5, frequency: noteFrequency(74), wave: 'sine', gain: 0.35, release: 0.35 });
  return track;
}

// A battle lost: three falling notes of a minor chord, the last one drooping away.
function loss() {
  const track = new Track(1.4);
  [7, 3, 0].forEach((step, i) => {
    track.note({ at: i * 0.2, duration: 0.18, frequency: noteFrequency(62 + step), wave: 'reed', gain: 0.6, attack: 0.02, release: 0.06 });
  });
  const low = noteFrequency(55);
  track.note({ at: 0.6, duration: 0.5, frequency: low, glideTo: low * 0.9, wave: 'reed', gain: 0.6, attack: 0.02, release: 0.3, vibrato: [5, 0.015] });
  return track;
}

// A button pressed: a short, soft click.
function tap() {
  const track = new Track(0.06);
  track.noise({ at: 0, duration: 0.015, gain: 0.25, decay: 0.008, bright: 1, seed: 41 });
  track.note({ at: 0, duration: 0.03, frequency: noteFrequency(88), wave: 'sine', gain: 0.4, release: 0.02 });
  return track;
}

// [{ name, track }], each clip's name being what the game's data plays.
export function stingTracks() {
  return [
    { name: 'capture', track: capture() },
    { name: 'win', track: win() },
    { name: 'loss', track: loss() },
    { name: 'tap', track: tap() },
  ];
}
