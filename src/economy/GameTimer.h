// The away-timer the time bonuses share: whole hours since the previous check of a named bonus,
// each bonus keeping the date of its last check under its own preference key.
#pragma once

#include <string>

class GameTimer {
public:
    static constexpr const char* c_keyPrefix = "LAST_TIME_USE_";

    // Whole hours from the last check to now (negative when the clock went back; 0 on the first
    // check or when the stored date does not read). The check is stored, so the next call
    // measures from it; a clock set back never moves the stored date back, so setting it right
    // again cannot pay the same hours twice.
    static int GetHoursScinceLastTime(const std::string& bonusName);
};
