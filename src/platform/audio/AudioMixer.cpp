#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace {
// Beyond these a voice would crawl or squeal; a source's pitch is meant to stay near 1.
constexpr double c_minPitch = 0.05;
constexpr double c_maxPitch = 3;
constexpr float c_lowest = -32768, c_highest = 32767;

// The clip's sound at a fractional position: straight between neighbouring samples. Past the
// last sample a loop leads back into its first, a one-shot into silence.
float SampleAt(const std::vector<int16_t>& samples, double position, bool loop) {
    const size_t i = size_t(position);
    const float t = float(position - double(i));
    const float a = samples[i];
    const float b = i + 1 < samples.size() ? samples[i + 1] : loop ? samples[0] : 0;
    return a + (b - a) * t;
}
}  // namespace

AudioMixer::VoiceId AudioMixer::Start(std::shared_ptr<const AudioClip> clip, float gain,
                                      float pitch, bool loop) {
    std::lock_guard lock(_mutex);
    const VoiceId id = _nextId++;
    const double step = std::clamp(double(pitch), c_minPitch, c_maxPitch);
    if (!clip || clip->samples.empty())
        _finished.push_back(id);  // nothing to play: it has already ended
    else
        _voices.push_back({id, std::move(clip), 0, step, gain, loop});
    return id;
}

void AudioMixer::Stop(VoiceId voice) {
    std::lock_guard lock(_mutex);
    std::erase_if(_voices, [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::SetGain(VoiceId voice, float gain) {
    std::lock_guard lock(_mutex);
    for (Voice& v : _voices)
        if (v.id == voice) v.gain = gain;
}

size_t AudioMixer::VoiceCount() const {
    std::lock_guard lock(_mutex);
    return _voices.size();
}

std::vector<AudioMixer::VoiceId> AudioMixer::TakeFinished() {
    std::lock_guard lock(_mutex);
    std::vector<VoiceId> out;
    out.swap(_finished);
    return out;
}

void AudioMixer::Mix(int16_t* out, size_t frames) {
    std::lock_guard lock(_mutex);
    _sum.assign(frames, 0.f);
    Advance(frames, true);
    for (size_t i = 0; i < frames; ++i)
        out[i] = int16_t(std::lround(std::clamp(_sum[i], c_lowest, c_highest)));
}

void AudioMixer::Skip(size_t frames) {
    std::lock_guard lock(_mutex);
    Advance(frames, false);
}

void AudioMixer::Advance(size_t frames, bool sounding) {
    std::erase_if(_voices, [this, frames, sounding](Voice& voice) {
        if (AddVoice(voice, frames, sounding)) return false;
        _finished.push_back(voice.id);
        return true;
    });
}

bool AudioMixer::AddVoice(Voice& voice, size_t frames, bool sounding) {
    const std::vector<int16_t>& samples = voice.clip->samples;
    const double length = double(samples.size());
    for (size_t i = 0; i < frames; ++i) {
        if (voice.position >= length) {
            if (!voice.loop) return false;
            voice.position = std::fmod(voice.position, length);
        }
        // A muted voice keeps its place in the clip, so it comes back in time.
        if (sounding && voice.gain != 0)
            _sum[i] += voice.gain * SampleAt(samples, voice.position, voice.loop);
        voice.position += voice.step;
    }
    return voice.loop || voice.position < length;
}
