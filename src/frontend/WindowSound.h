// The window's sound: the clips, the mixer, the sound card and the player that feeds the
// scene's audio sources to them. Only the game window makes one, so headless runs and
// screenshots never open a sound device.
#pragma once

#include <filesystem>
#include <memory>

#include "frontend/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSourcePlayer.h"

class Scene;

class WindowSound {
public:
    // Throws GameError when the audio index cannot be read.
    explicit WindowSound(const std::filesystem::path& audioFolder);

    // Once a frame, after the game's step.
    void Update(const Scene& scene) { _player->Update(scene); }

private:
    AudioMixer _mixer;
    std::unique_ptr<AudioSourcePlayer> _player;
    // Last, so the sound card stops before the mixer it reads goes.
    std::unique_ptr<AudioDevice> _device;
};
