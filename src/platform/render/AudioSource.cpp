/*
 * Turns playback calls into a queue of requests and keeps the list of woken sources whose queues
 * are to be drained. Volume, mute and pitch are read when a request is queued, so later changes do
 * not alter it.
 */
#include "platform/render/AudioSource.h"

#include <algorithm>

AudioSource::~AudioSource() {
    // Erasing again after OnDestroy does nothing; it keeps a dangling pointer out of the shared
    // list.
    std::erase(s_sources, this);
}

void AudioSource::Awake() {
    s_sources.push_back(this);
}

void AudioSource::OnDestroy() {
    std::erase(s_sources, this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    if (_playing) Stop();
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled() || clip.empty()) return;
    Queue(Request::Kind::Play, clip, 1);
    _playing = true;
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    if (!IsActiveAndEnabled() || oneShotClip.empty()) return;
    Queue(Request::Kind::PlayOneShot, oneShotClip, volumeScale);
}

void AudioSource::Stop() {
    // Unlike Play, this has no active check, because OnDisable relies on it.
    Queue(Request::Kind::Stop, clip, 1);
    _playing = false;
}

std::vector<AudioSource::Request> AudioSource::DrainRequests() {
    std::vector<Request> out;
    out.swap(_requests);
    return out;
}

void AudioSource::Queue(Request::Kind kind, const std::string& what, float volumeScale) {
    const float loudness = mute ? 0.f : volume * volumeScale;
    // Only Play can loop; a one-shot ignores the flag.
    _requests.push_back({kind, what, loudness, pitch, kind == Request::Kind::Play && loop});
}
