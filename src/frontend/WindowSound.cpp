/*
 * Sets up the player and the sound device on the same mixer, from a bank needed only during
 * construction.
 */
#include "frontend/WindowSound.h"

#include "frontend/SoundBank.h"

WindowSound::WindowSound(const std::filesystem::path& audioFolder) {
    const SoundBank bank(audioFolder);
    _player = std::make_unique<AudioSourcePlayer>(_mixer, bank.Clips());
    _device = std::make_unique<AudioDevice>(_mixer, bank.SampleRate());
}
