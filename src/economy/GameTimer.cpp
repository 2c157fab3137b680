/*
 * Measures the time since a bonus was last checked and updates its stored date in the same call,
 * so reading the hours also uses them up.
 */
#include "economy/GameTimer.h"

#include <algorithm>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr double c_secondsPerHour = 3600;
}  // namespace

int GameTimer::GetHoursScinceLastTime(const std::string& bonusName) {
    Engine& engine = Engine::Current();
    const DateTime now = engine.Now();
    const std::string key = c_keyPrefix + bonusName;
    const std::optional<DateTime> stored = DateTime::Parse(engine.Prefs().GetString(key));
    const DateTime last = stored.value_or(now);
    engine.Prefs().SetString(key, std::max(now, last).ToString());
    // The cast drops the fraction: 2.9 hours gives 2.
    return int(now.SecondsSince(last) / c_secondsPerHour);
}
