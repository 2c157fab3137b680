// The game's sound clips, read from the audio folder's index and its WAV files and converted to
// the mixer's format (16-bit mono at the index's sample rate). A clip that does not read is
// logged and left out; the game plays on without it.
#pragma once

#include <filesystem>

#include "platform/audio/AudioSourcePlayer.h"

class SoundBank {
public:
    // Throws GameError when the index itself cannot be read.
    explicit SoundBank(const std::filesystem::path& folder);

    int SampleRate() const { return _sampleRate; }
    const AudioSourcePlayer::Clips& Clips() const { return _clips; }

private:
    void Add(const std::string& name, const std::filesystem::path& file);

    int _sampleRate = 0;
    AudioSourcePlayer::Clips _clips;
};
