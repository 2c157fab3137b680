// A sound emitter: which clip, how loud, looping or not. Data only: Play/Stop/PlayOneShot queue
// requests that the sound player drains once a frame: the window's plays them, a headless run's
// follows them in silence.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

class AudioSource final : public Component {
public:
    struct Request {
        enum class Kind { Play, PlayOneShot, Stop };
        Kind kind;
        std::string clip;
        float volume;  // the source's volume (times the one-shot's scale), 0 when muted
        float pitch;
        bool loop;
    };

    std::string clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    // Ignored while the source is disabled or its object inactive.
    void Play();
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1);
    void Stop();
    // Plays when enabled if playOnAwake is set.
    // True from Play until Stop, until the front end reports the clip ended, or until disabled.
    bool IsPlaying() const { return _playing; }
    // The front end's report that a non-looping clip played to its end.
    void NotifyFinished() { _playing = false; }

    // Hands the queued requests to the front end and empties the queue.
    std::vector<Request> DrainRequests();
    const std::vector<Request>& PendingRequests() const { return _requests; }

    // Every source that has woken, in the order they woke: the players drain them each frame,
    // which must not walk the whole scene.
    static const std::vector<AudioSource*>& All() { return s_sources; }

    ~AudioSource() override;

private:
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    void Queue(Request::Kind kind, const std::string& what, float volumeScale);

    std::vector<Request> _requests;
    bool _playing = false;

    static inline std::vector<AudioSource*> s_sources;
};
