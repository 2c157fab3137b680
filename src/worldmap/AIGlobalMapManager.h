// The world AI that plays every AI country between battles. A stand-in holding what the battle
// calls: the fractions that sit the next turn out, and the debug turn; the turn itself comes with
// the world AI work.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class AIGlobalMapManager final : public Component {
public:
    static inline Ref<AIGlobalMapManager> Instance;

    // Fraction ids that take no turn in the coming AI turn; the battle adds those that fought.
    std::vector<int> BlockedFracs;

    // The whole AI turn in one go.
    void BotTurn();

    void Awake() override { Instance = this; }
};
