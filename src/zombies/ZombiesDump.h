// The zombies' part of the state dump ("zombies"): whether the outbreak runs, every zombie
// fraction's provinces, plan and panacea, the zombies' share of the world, and the player's
// defended provinces with their turns left. For scripts and the bot that watch the front.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class ZombieFractionsHandler;

class ZombiesDump final : public Component {
public:
    static constexpr const char* c_section = "zombies";

    // Set in the scene.
    Ref<ZombieFractionsHandler> _handler;

private:
    void Start() override;
    void OnDestroy() override;
};
