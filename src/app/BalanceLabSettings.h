// What the designer data asks of the balance lab: the band of win rates a level should stay in,
// how long a battle may last before it counts as a draw, and how a player of a level is equipped
// (the upgrades it owns), from Data/lab.json.
#pragma once

#include <string>
#include <vector>

#include "app/StorePreset.h"

struct BalanceLabSettings {
    struct Upgrade {
        std::string key;  // the preference that holds the upgrade's level
        int levelsPerStep = 1;
        int highest = 0;
    };

    // Win rates below the first or above the second percentage are flagged.
    int bandLowPercent = 55, bandHighPercent = 95;
    // Game seconds after a battle's start at which it is stopped undecided.
    double battleSecondsCap = 240;
    std::vector<Upgrade> upgrades;

    bool InBand(double winRate) const;
    // The upgrade levels a player of `level` owns, as preferences to write before the battle.
    std::vector<PrefPreset> UpgradesAt(int level) const;

    // Reads Data/lab.json of the loaded assets; throws GameError when it is missing or malformed.
    static BalanceLabSettings Load();
};
