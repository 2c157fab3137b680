// One balance-lab battle as a worker reports it: the level and seed it was played with, whether
// the bot won, how long it lasted in game seconds, the bot's units gained (made by its bases or
// taken over with a base) and lost, and whether it was stopped undecided at the lab's time cap
// (a draw: not won). A worker writes it as one line; the lab reads it back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct LabBattleResult {
    int level = 0;
    uint32_t seed = 0;
    bool won = false;
    double seconds = 0;
    int produced = 0, lost = 0;
    bool timedOut = false;

    // "lab-battle: level 3 seed 7 won 1 seconds 41.5 produced 52 lost 30 timeout 0"
    std::string Line() const;
    // Nothing when the text is not such a line.
    static std::optional<LabBattleResult> Parse(std::string_view line);
};
