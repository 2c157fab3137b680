// A balance-lab battle that gave no result, named so the lab can report it: the level and seed
// it was played with and why (the bot got stuck before the battle ended, the game failed, or the
// worker process died). A worker writes it as one line; the lab reads it back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct LabBattleFailure {
    int level = 0;
    uint32_t seed = 0;
    std::string reason;

    // "lab-failed: level 3 seed 74: the worker was killed by signal 11"
    std::string Line() const;
    // Nothing when the text is not such a line.
    static std::optional<LabBattleFailure> Parse(std::string_view line);
    // How a process ended, from its wait status: "exit status 1", "killed by signal 11".
    static std::string ProcessEnd(int status);
};
