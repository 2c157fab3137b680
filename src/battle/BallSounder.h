// The voice of a ball: plays one of its clips for damage, attack, a gain or a loss, one call in
// five and never over itself. Silent when the player switched voices off ("Voices" = 1). Its
// chances come from the presentation's dice: when a take ends depends on the sound card, and
// that must not steer the battle.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AudioSource;
class Random;

class BallSounder final : public Component {
public:
    // Set in the scene.
    Ref<AudioSource> _source;
    std::vector<std::string> Damage, Attack, Get, Lose;

    void PlayDamage() { PlayOneOf(Damage); }
    void PlayAttack() { PlayOneOf(Attack); }
    void PlayGet() { PlayOneOf(Get); }
    void PlayLose() { PlayOneOf(Lose); }
    void Play(const std::string& clip);

    void Start() override;

private:
    bool MayPlay();
    Random& Dice() const;
    void PlayOneOf(const std::vector<std::string>& clips);
    void PlayClip(const std::string& clip);
};
