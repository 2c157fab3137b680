// The day report run once at boot: retention, days played and the day streak, all measured
// against the install date and the previous start-up, which it then moves to today.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/DateTime.h"

class DayEventHelper final : public Component {
public:
    static constexpr const char* c_installDateKey = "INSTALL_DATE";
    static constexpr const char* c_lastStartupDateKey = "LAST_STARTUP_DATE";

    void LogTime();
    bool DayReportDone() const { return _dayReportDone; }

    // The first start of the game; stored now when it is missing.
    static DateTime InstallDay();
    // The previous start-up's date; today when the game never started before.
    static DateTime LastStartupDay();
    // Whole days elapsed, counted down: 23 hours are 0 days.
    static int DaysScineInstall();
    // Local calendar days since the previous start-up's date.
    static int DaysScinceLastStartup();
    // Whether the previous start-up fell on another day of the month than today. Only the day
    // of the month counts, so the same date a month later reads as the same day.
    static bool IsNewDay();

private:
    bool _dayReportDone = false;
};
