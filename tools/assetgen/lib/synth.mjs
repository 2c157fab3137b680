// A tiny synthesiser for the game's sounds: notes with a wave, a pitch glide and an envelope,
// summed into a track. Only additions and multiplications of doubles are used (no Math.sin,
// Math.exp or Math.pow), so every run on every machine writes the same samples.
import { mulberry32 } from './random.mjs';

export const SAMPLE_RATE = 22050;

// 2^(k/12) for k = 0 … 11: the twelve equal semitones above a note.
const SEMITONES = [
  1, 1.0594630943592953, 1.122462048309373, 1.189207115002721, 1.2599210498948732,
  1.3348398541700344, 1.4142135623730951, 1.4983070768766815, 1.5874010519682, 1.681792830507429,
  1.7817974362806785, 1.8877486253633868,
];

// Frequency of a note number (69 is the A at 440 Hz, 60 the middle C).
export function noteFrequency(note) {
  const fromA = note - 69;
  const octave = Math.floor(fromA / 12);
  let frequency = 440 * SEMITONES[fromA - octave * 12];
  for (let i = 0; i < octave; i++) frequency *= 2;
  for (let i = 0; i > octave; i--) frequency /= 2;
  return frequency;
}

const TWO_PI = 6.283185307179586;
const HALF_PI = 1.5707963267948966;

// sin(2π · phase), phase in cycles; a Taylor series on the folded quarter wave (error < 1e-9).
export function sine(phase) {
  let x = (phase - Math.round(phase)) * TWO_PI;
  if (x > HALF_PI) x = Math.PI - x;
  else if (x < -HALF_PI) x = -Math.PI - x;
  const x2 = x * x;
  let term = x, sum = x;
  for (let n = 1; n <= 7; n++) {
    term *= -x2 / ((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

const WAVES = {
  sine,
  triangle: (p) => 4 * Math.abs(p - Math.floor(p + 0.5)) - 1,
  // A hollow, reed-like tone: the first odd harmonics of a square wave.
  reed: (p) => 0.8 * (sine(p) + sine(3 * p) / 3 + sine(5 * p) / 5),
  // A bell-like tone: the fundamental with a quiet octave and twelfth.
  bell: (p) => 0.75 * (sine(p) + 0.3 * sine(2 * p) + 0.12 * sine(3 * p)),
};

// A buffer of samples in −1 … 1 (before levelling). A looping track wraps what sounds past its
// end back onto its start, so the loop joins without a click.
export class Track {
  constructor(seconds, { loop = false } = {}) {
    this.length = Math.round(seconds * SAMPLE_RATE);
    this.samples = new Float64Array(this.length);
    this.loop = loop;
  }

  // One note. `at` and `duration` in seconds; `glideTo` the frequency reached at the end;
  // `attack` and `release` linear ramps; `decay` seconds for the level to fall to about a third
  // (0: held); `vibrato` [rate Hz, depth as a share of the frequency].
  note({ at, duration, frequency, glideTo = frequency, wave = 'sine', gain = 1, attack = 0.005,
    release = 0.05, decay = 0, vibrato = [0, 0] }) {
    const start = Math.round(at * SAMPLE_RATE);
    const held = Math.max(1, Math.round(duration * SAMPLE_RATE));
    const total = held + Math.round(release * SAMPLE_RATE);
    const attackSamples = Math.max(1, Math.round(attack * SAMPLE_RATE));
    const fall = decay > 0 ? 1 - 1 / (decay * SAMPLE_RATE) : 1;
    const shape = WAVES[wave];
    let phase = 0, vibratoPhase = 0, level = 1;
    for (let i = 0; i < total; i++) {
      const t = Math.min(i, held) / held;
      const hz = frequency + (glideTo - frequency) * t;
      const wobble = 1 + vibrato[1] * sine(vibratoPhase);
      const envelope = Math.min(1, i / attackSamples) * (i < held ? 1 : 1 - (i - held) / (total - held));
      this.add(start + i, gain * level * envelope * shape(phase));
      phase += (hz * wobble) / SAMPLE_RATE;
      phase -= Math.floor(phase);
      vibratoPhase += vibrato[0] / SAMPLE_RATE;
      level *= fall;
    }
  }

  // A burst of noise, brightened (`bright` towards 1 keeps only the hiss) and decaying.
  noise({ at, duration, gain = 1, decay = 0.05, bright = 0, seed = 1 }) {
    const random = mulberry32(seed);
    const start = Math.round(at * SAMPLE_RATE);
    const total = Math.round(duration * SAMPLE_RATE);
    const fall = 1 - 1 / (decay * SAMPLE_RATE);
    let level = 1, previous = 0;
    for (let i = 0; i < total; i++) {
      const white = random() * 2 - 1;
      const fade = 1 - i / total;
      this.add(start + i, gain * level * fade * (white - bright * previous));
      previous = white;
      level *= fall;
    }
  }

  add(index, value) {
    if (this.loop) this.samples[index % this.length] += value;
    else if (index < this.length) this.samples[index] += value;
  }

  // 16-bit samples whose loudest one reaches `peak` of full scale; a one-shot also fades out
  // over its last few milliseconds so it never ends on a step.
  toPcm(peak) {
    let loudest = 0;
    for (const v of this.samples) loudest = Math.max(loudest, Math.abs(v));
    const scale = loudest > 0 ? peak / loudest : 0;
    const tail = this.loop ? 0 : Math.min(this.length, Math.round(0.004 * SAMPLE_RATE));
    const pcm = new Int16Array(this.length);
    for (let i = 0; i < this.length; i++) {
      const fade = i >= this.length - tail ? (this.length - 1 - i) / tail : 1;
      pcm[i] = Math.round(Math.max(-1, Math.min(1, this.samples[i] * scale * fade)) * 32767);
    }
    return pcm;
  }
}
