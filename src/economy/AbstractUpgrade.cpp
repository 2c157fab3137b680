/*
 * Keeps an upgrade's level in step between the preference store and the cached count, and builds
 * on it the purchase and the texts. The derived class supplies the code, cost and value.
 */
#include "economy/AbstractUpgrade.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "economy/Money.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr const char* c_placementPrefix = "ad_reward_";
constexpr const char* c_valueSlot = "{0}";
}  // namespace

int AbstractUpgrade::Count() {
    if (_count == -1) _count = GetEngine().Prefs().GetInt(UpgradeCode() + c_keySuffix, 0);
    return _count;
}

// Writes through to the store and then the cache, so a later Count() here needs no read.
void AbstractUpgrade::SetCount(int count) {
    GetEngine().Prefs().SetInt(UpgradeCode() + c_keySuffix, count);
    _count = count;
}

std::string AbstractUpgrade::AdPlacement() {
    std::string code = UpgradeCode();
    std::ranges::transform(code, code.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
    return c_placementPrefix + code;
}

void AbstractUpgrade::Buy(bool paidByAd) {
    // Charged before the level rises, so Cost() is asked at the old level.
    if (!paidByAd) Money::Add(-int64_t(Cost()));
    SetCount(Count() + 1);
}

// Seven significant digits, as a float is read: 1.15 Unit/sec, not 1.1500001.
std::string AbstractUpgrade::FormatText(const std::string& pattern) {
    char value[32];
    // From eight integer digits on, this turns to exponent form: 12345678 gives 1.234568e+07.
    std::snprintf(value, sizeof value, "%.7g", double(Value()));
    std::string text = pattern;
    // Only the first slot is filled; a pattern without one comes back unchanged.
    if (const size_t at = text.find(c_valueSlot); at != std::string::npos)
        text.replace(at, std::char_traits<char>::length(c_valueSlot), value);
    return text;
}
