/*
 * Plays voice clips on one audio source, behind a shared gate: the source must exist, be idle and
 * win a random draw.
 */
#include "battle/BallSounder.h"

#include "platform/core/Engine.h"
#include "platform/render/AudioSource.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr float c_pitchSpread = 0.1f;
constexpr float c_playChance = 0.8f;  // a draw above it plays
}  // namespace

void BallSounder::Start() {
    if (!_source) return;
    if (GetEngine().Prefs().GetInt("Voices", 0) == 1) _source->SetEnabled(false);
    // A source set to pitch 1 ends up between about 0.9 and 1.1, so balls sharing clips differ in
    // sound.
    _source->pitch += Dice().Range(-c_pitchSpread, c_pitchSpread);
}

void BallSounder::Play(const std::string& clip) {
    if (MayPlay()) PlayClip(clip);
}

void BallSounder::PlayOneOf(const std::vector<std::string>& clips) {
    if (clips.empty() || !MayPlay()) return;
    PlayClip(clips[size_t(Dice().Range(0, int(clips.size())))]);
}

bool BallSounder::MayPlay() {
    // The draw comes last, so a missing or busy source uses up no random number.
    return _source && !_source->IsPlaying() && Dice().Value() > c_playChance;
}

Random& BallSounder::Dice() const {
    return GetEngine().GetPresentationRandom();
}

void BallSounder::PlayClip(const std::string& clip) {
    _source->clip = clip;
    _source->Play();
}
