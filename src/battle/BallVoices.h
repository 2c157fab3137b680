// The balls' voice takes, read from the audio index: the clip lists the node template hands its
// sounder for a hit, a send, a base taken and a base lost.
#pragma once

#include <string>
#include <vector>

class BallSounder;

struct BallVoices {
    std::vector<std::string> Damage, Attack, Get, Lose;

    // From <assets root>/Audio/index.json. Without a readable index the error is logged and the
    // lists stay empty: the balls are silent and the battle goes on.
    static BallVoices Load();

    void ApplyTo(BallSounder& sounder) const;
};
