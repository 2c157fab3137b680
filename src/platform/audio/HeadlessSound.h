// The sound of a run without a window: the window's own player and mixer, with silent clips as
// long as the real ones, played on by each frame's real time without being mixed. Sources start,
// stop and hear their clips end just as they would through a sound card, so a ball speaks again
// once its take is over; no sound device is opened.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSourcePlayer.h"
#include "platform/core/Event.h"

class Engine;

class HeadlessSound {
public:
    // Follows the engine's scene at the end of every frame. Throws GameError when the audio
    // index cannot be read.
    HeadlessSound(Engine& engine, const std::filesystem::path& audioFolder);
    ~HeadlessSound();
    HeadlessSound(const HeadlessSound&) = delete;
    HeadlessSound& operator=(const HeadlessSound&) = delete;

    // For the run: without the clips' index the run goes on with the error logged and no sound.
    static std::unique_ptr<HeadlessSound> Open(Engine& engine);

    // Counted as the window's player counts them: skipping the silent samples skips no start.
    const std::map<std::string, int>& ClipStarts() const { return _player->ClipStarts(); }

private:
    void Update();

    Engine& _engine;
    AudioMixer _mixer;
    std::unique_ptr<AudioSourcePlayer> _player;
    int _sampleRate = 0;
    double _owedSamples = 0;  // the part of a sample the frames so far have not mixed
    ListenerHandle _listener;
};
