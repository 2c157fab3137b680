#include "platform/audio/AudioSourcePlayer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace {
using Kind = AudioSource::Request::Kind;

// Disabled and inactive sources are drained too: their last request is the stop they queued
// on the way out. The class is final, so a type compare finds it without a cast per component.
bool Audible(const AudioSource& source) {
    return source.IsActiveAndEnabled() && !source.mute;
}
}  // namespace

AudioSourcePlayer::AudioSourcePlayer(AudioMixer& mixer, Clips clips)
    : _mixer(mixer), _clips(std::move(clips)) {}

void AudioSourcePlayer::Update(const Scene& scene) {
    for (AudioSource* source : AudioSource::All()) {
        if (&source->GetEngine() != &scene.GetEngine()) continue;
        for (const AudioSource::Request& request : source->DrainRequests()) Carry(*source, request);
    }
    FollowSources();
    ReportFinished();
}

void AudioSourcePlayer::Carry(AudioSource& source, const AudioSource::Request& request) {
    switch (request.kind) {
        case Kind::Play:
            StopVoices(source, true);
            Start(source, request, true);
            break;
        case Kind::PlayOneShot:
            Start(source, request, false);
            break;
        case Kind::Stop:
            StopVoices(source, false);
            break;
    }
}

void AudioSourcePlayer::Start(AudioSource& source, const AudioSource::Request& request, bool main) {
    const std::shared_ptr<const AudioClip> clip = Find(request.clip);
    if (clip && request.volume > 0) ++_clipStarts[request.clip];
    const AudioMixer::VoiceId voice =
        _mixer.Start(clip, request.volume, request.pitch, request.loop);
    _playing.push_back({&source, voice, request.volume, main});
}

void AudioSourcePlayer::StopVoices(const AudioSource& source, bool onlyMain) {
    std::erase_if(_playing, [&](const Playing& p) {
        if (p.source.Raw() != &source || (onlyMain && !p.main)) return false;
        _mixer.Stop(p.voice);
        return true;
    });
}

// A source's own clip follows its volume and mute as they change; a one-shot keeps the loudness
// it started with and is only silenced by the mute.
void AudioSourcePlayer::FollowSources() {
    std::erase_if(_playing, [this](const Playing& p) {
        const AudioSource* source = p.source.Get();
        if (!source || !source->IsActiveAndEnabled()) {
            _mixer.Stop(p.voice);
            return true;
        }
        _mixer.SetGain(p.voice, Audible(*source) ? (p.main ? source->volume : p.loudness) : 0.f);
        return false;
    });
}

void AudioSourcePlayer::ReportFinished() {
    for (const AudioMixer::VoiceId voice : _mixer.TakeFinished()) {
        const auto it = std::find_if(_playing.begin(), _playing.end(),
                                     [voice](const Playing& p) { return p.voice == voice; });
        if (it == _playing.end()) continue;
        if (it->main && it->source) it->source->NotifyFinished();
        _playing.erase(it);
    }
}

std::shared_ptr<const AudioClip> AudioSourcePlayer::Find(const std::string& name) {
    const auto it = _clips.find(name);
    if (it != _clips.end()) return it->second;
    // Once per name: a ball that keeps asking for a missing voice would flood the log.
    if (_reportedMissing.insert(name).second) Log::Error("No sound clip named \"" + name + "\"");
    return nullptr;
}
