// The bot's battle plan: which of its bases to drag from and which base to drag to. The strongest
// own bases join in until together they can send more than the weakest other base holds, with a
// margin for what that base makes while the units fly. After a long quiet spell, when that is out
// of reach, the bot goes all in instead. It only reads counts and owners.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

class BattleTactics {
public:
    // Units a target makes or gains while an attack is under way, on top of what it holds.
    static constexpr int c_captureMargin = 3;
    // Game seconds of a battle without a base changing hands after which the bot goes all in:
    // a battle AI that never attacks would otherwise leave bases at their caps for ever.
    static constexpr double c_allInQuietSeconds = 30;

    struct Base {
        int fraction = 0;
        int units = 0;
        Vector2 screen;  // where a finger reaches it
        // False when bigger neighbours cover it: a finger cannot press or release on it.
        bool reachable = true;
    };
    struct Move {
        std::vector<size_t> sources;  // indices into the bases, strongest first
        size_t target = 0;
        bool allIn = false;
    };

    // Nothing when no own base can send, or when all of them together cannot take the weakest
    // other base and the battle has not been quiet for long enough to go all in. A base always
    // keeps one unit at home, so it can send its count minus one. Bases a finger cannot reach
    // take no part.
    static std::optional<Move> Choose(const std::vector<Base>& bases, int playerFraction,
                                      double quietSeconds = 0);

private:
    static std::optional<Move> Capture(const std::vector<Base>& bases,
                                       const std::vector<size_t>& own, size_t target);
    static std::optional<Move> AllIn(const std::vector<Base>& bases, int playerFraction,
                                     const std::vector<size_t>& own, size_t target);
    static std::vector<size_t> OwnByStrength(const std::vector<Base>& bases, int playerFraction);
    static std::optional<size_t> Weakest(const std::vector<Base>& bases, int playerFraction,
                                         Vector2 from);
};
