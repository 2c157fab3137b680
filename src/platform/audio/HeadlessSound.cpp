#include "platform/audio/HeadlessSound.h"

#include <cmath>

#include "platform/assets/Resources.h"
#include "platform/audio/AudioIndex.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"

namespace {
AudioSourcePlayer::Clips SilentClips(const AudioIndex& index) {
    AudioSourcePlayer::Clips clips;
    for (const AudioIndex::Clip& clip : index.clips)
        clips[clip.name] =
            std::make_shared<const AudioClip>(AudioClip{std::vector<int16_t>(clip.samples)});
    return clips;
}
}  // namespace

HeadlessSound::HeadlessSound(Engine& engine, const std::filesystem::path& audioFolder)
    : _engine(engine) {
    const AudioIndex index = AudioIndex::Read(audioFolder);
    _sampleRate = index.sampleRate;
    _player = std::make_unique<AudioSourcePlayer>(_mixer, SilentClips(index));
    _listener = engine.OnEndOfFrame.AddListener([this] { Update(); });
}

HeadlessSound::~HeadlessSound() {
    _engine.OnEndOfFrame.RemoveListener(_listener);
}

std::unique_ptr<HeadlessSound> HeadlessSound::Open(Engine& engine) {
    try {
        return std::make_unique<HeadlessSound>(engine, Resources::Root() / "Audio");
    } catch (const GameError& e) {
        Log::Error(std::string("No sound: ") + e.what());
        return nullptr;
    }
}

// What the window does once a frame, with the frame's share of samples played on here instead of
// by a sound card; nobody hears them, so they are skipped, not mixed.
void HeadlessSound::Update() {
    _player->Update(_engine.GetScene());
    _owedSamples += double(_engine.GetTime().unscaledDeltaTime) * _sampleRate;
    const double whole = std::floor(_owedSamples);
    _owedSamples -= whole;
    _mixer.Skip(size_t(whole));
}
