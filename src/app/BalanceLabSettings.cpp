/*
 * Reads the lab's settings from its data file, then answers whether a win rate lies in the band
 * and which upgrades a player of a level owns. Load returns settings only after its checks have
 * passed.
 */
#include "app/BalanceLabSettings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"

namespace {
constexpr int c_fullPercent = 100;
}

bool BalanceLabSettings::InBand(double winRate) const {
    const double percent = winRate * c_fullPercent;
    // Both ends count as inside the band.
    return percent >= bandLowPercent && percent <= bandHighPercent;
}

// One step per `levelsPerStep` levels, rounded down and capped: with 5 levels per step and a
// highest of 3, level 12 owns 2 and level 40 owns 3. The divisor must not be 0.
std::vector<PrefPreset> BalanceLabSettings::UpgradesAt(int level) const {
    std::vector<PrefPreset> owned;
    for (const Upgrade& upgrade : upgrades)
        owned.push_back({upgrade.key, std::min(upgrade.highest, level / upgrade.levelsPerStep)});
    return owned;
}

BalanceLabSettings BalanceLabSettings::Load() {
    try {
        const nlohmann::json& data = Resources::Load("Data/lab");
        BalanceLabSettings s;
        const std::vector<int> band = JsonReader::WholeList<int>(data, "WinRateBand");
        // The size is tested first, so the two elements are read only when they exist.
        if (band.size() != 2 || band[0] < 0 || band[0] > band[1] || band[1] > c_fullPercent)
            throw GameError("WinRateBand is not [low, high] percent with low <= high");
        s.bandLowPercent = band[0];
        s.bandHighPercent = band[1];
        s.battleSecondsCap = data.at("BattleSecondsCap").get<double>();
        if (!(s.battleSecondsCap > 0)) throw GameError("BattleSecondsCap is not above 0");
        for (const nlohmann::json& entry : data.at("Upgrades"))
            s.upgrades.push_back({entry.at("Key").get<std::string>(),
                                  JsonReader::WholeAt<int>(entry, "LevelsPerStep", 1),
                                  JsonReader::WholeAt<int>(entry, "Highest", 0)});
        return s;
    } catch (const nlohmann::json::exception& e) {
        // JSON errors and the checks above leave as the same type with the same prefix, so callers
        // handle GameError alone.
        throw GameError(std::string("The balance lab settings do not read: ") + e.what());
    } catch (const GameError& e) {
        throw GameError(std::string("The balance lab settings do not read: ") + e.what());
    }
}
