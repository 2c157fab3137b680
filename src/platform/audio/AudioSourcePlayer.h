// Plays the scene's audio sources through the mixer, once a frame: carries out what each source
// asked for (play, play once over it, stop), keeps a source's voices silent while it is muted
// and stops them once it is disabled, inactive or destroyed, and tells a source when its clip
// has played to the end.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Ref.h"
#include "platform/render/AudioSource.h"

class Scene;

class AudioSourcePlayer {
public:
    using Clips = std::map<std::string, std::shared_ptr<const AudioClip>>;

    AudioSourcePlayer(AudioMixer& mixer, Clips clips);

    void Update(const Scene& scene);

    // How many times each clip has started since the player was made, one-shots included: what
    // a listener hears begin. A clip the index lacks, or one asked for silently, starts nothing.
    const std::map<std::string, int>& ClipStarts() const { return _clipStarts; }

private:
    struct Playing {
        Ref<AudioSource> source;
        AudioMixer::VoiceId voice;
        float loudness;  // a one-shot's, fixed when it started
        bool main;       // the source's own clip, rather than a one-shot over it
    };

    void Carry(AudioSource& source, const AudioSource::Request& request);
    void Start(AudioSource& source, const AudioSource::Request& request, bool main);
    void StopVoices(const AudioSource& source, bool onlyMain);
    void FollowSources();
    void ReportFinished();
    std::shared_ptr<const AudioClip> Find(const std::string& name);

    AudioMixer& _mixer;
    Clips _clips;
    std::vector<Playing> _playing;
    std::set<std::string> _reportedMissing;
    std::map<std::string, int> _clipStarts;
};
