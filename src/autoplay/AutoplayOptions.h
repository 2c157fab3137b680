// What an autoplay run is asked to do: how many battles, for at most how many frames, as which
// country, with which seed for the bot's own choices.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

struct AutoplayOptions {
    // Enough for a look at the campaign: a few levels, the AI's turns and several reloads.
    static constexpr int c_defaultBattles = 10;

    int battles = c_defaultBattles;
    std::optional<int64_t> frames;  // none: until the battles are played
    std::string country;            // empty: one picked from the list by the seed
    uint32_t seed = 1;
    // How many times each clip has started in the run so far; none: a run without sound.
    std::function<std::map<std::string, int>()> clipStarts;
};
