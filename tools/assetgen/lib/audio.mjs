// The Audio folder: the balls' voices, the game's signals (capture, win, loss, tap) and the two
// music loops as WAV files, and the index that names every clip and lists the voice takes the
// node template gives its sounder.
import { SAMPLE_RATE } from './synth.mjs';
import { encodeWav } from './wav.mjs';
import { voiceTracks } from '../art/voices.mjs';
import { stingTracks } from '../art/stings.mjs';
import { mapMusic, battleMusic } from '../art/music.mjs';

// Loudest sample of each kind, as a share of full scale: music sits under the voices, and a few
// voices over the music still rarely reach the mixer's ceiling.
const MUSIC_PEAK = 0.4;
const VOICE_PEAK = 0.6;
// Signals are heard every time, over the voices: a little under them.
const STING_PEAK = 0.5;

// { files: [{ file, bytes }], index }
export function audioAssets() {
  const voices = voiceTracks();
  const clips = [
    { name: 'map', pcm: mapMusic().toPcm(MUSIC_PEAK) },
    { name: 'battle', pcm: battleMusic().toPcm(MUSIC_PEAK) },
    ...Object.values(voices).flat().map(({ name, track }) => ({ name, pcm: track.toPcm(VOICE_PEAK) })),
    ...stingTracks().map(({ name, track }) => ({ name, pcm: track.toPcm(STING_PEAK) })),
  ];
  const files = clips.map(({ name, pcm }) => ({ file: `${name}.wav`, bytes: encodeWav(pcm, SAMPLE_RATE) }));
  const index = {
    _doc: 'The game\'s sound clips, made by our synthesiser. Clip names are what audio sources play. See FORMATS.md.',
    SampleRate: SAMPLE_RATE,
    Clips: clips.map(({ name, pcm }) => ({ Name: name, File: `${name}.wav`, Samples: pcm.length })),
    Clips_doc: 'Every clip: its name, its file in this folder and its length in samples (16-bit mono at SampleRate).',
    Voices: Object.fromEntries(Object.entries(voices).map(([voice, takes]) => [voice, takes.map((t) => t.name)])),
    Voices_doc: 'BallSounder clip lists of the node template: Damage when hit, Attack when sending, Get on taking a base, Lose on losing one.',
  };
  return { files, index };
}
