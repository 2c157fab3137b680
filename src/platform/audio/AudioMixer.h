// The game's sound mixer: plays any number of clips at once, each at its own loudness and
// pitch, once or looping, and sums them into 16-bit mono samples, clipped at full scale. The
// game's thread starts and stops voices while the sound card's thread mixes (or, headless, the
// game's own frames); no SDL here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

// One sound, as 16-bit mono samples at the mixer's rate.
struct AudioClip {
    std::vector<int16_t> samples;
};

class AudioMixer {
public:
    using VoiceId = uint64_t;

    // Starts a voice at the clip's beginning. `gain` 1 plays the clip as recorded; `pitch` scales
    // its speed and so its pitch (kept within a sane range).
    VoiceId Start(std::shared_ptr<const AudioClip> clip, float gain, float pitch, bool loop);
    void Stop(VoiceId voice);
    void SetGain(VoiceId voice, float gain);
    size_t VoiceCount() const;
    // The voices that played to their end since the last call, in the order they ended.
    std::vector<VoiceId> TakeFinished();

    // Fills `out` with the sum of every voice over the next `frames` samples.
    void Mix(int16_t* out, size_t frames);
    // Moves every voice on by `frames` samples exactly as Mix does, without making the sound:
    // where nobody listens, clips still end on the same sample.
    void Skip(size_t frames);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        double position;  // in samples of the clip
        double step;      // clip samples per mixed sample
        float gain;
        bool loop;
    };
    // Moves the voices on by `frames` samples, adding them into _sum when `sounding`; the voices
    // that came to their end are dropped and noted as finished.
    void Advance(size_t frames, bool sounding);
    // Moves the voice on, adding it into _sum when `sounding`; false once a voice that does not
    // loop is past its end.
    bool AddVoice(Voice& voice, size_t frames, bool sounding);

    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    std::vector<VoiceId> _finished;
    std::vector<float> _sum;
    VoiceId _nextId = 1;
};
