/*
 * Each report takes one count and sends one to three events: count 4 also sends RV4, and RV4d0 on
 * install day, while count 5 sends only Rewarded_Video.
 */
#include "analytics/RewardedEvent.h"

#include "platform/core/Log.h"

void RewardedEvent::ReportEvent() {
    const int n = NextCount();
    Log::Info("RewardedEvent: " + std::to_string(n));
    SendEvent("Rewarded_Video", n);
    if (n % c_milestoneStep != 0) return;
    if (n <= c_lastMilestone) SendEvent("RV" + std::to_string(n), n);
    if (n <= c_lastInstallDayMilestone && IsInstallDay())
        SendEvent("RV" + std::to_string(n) + "d0", n);
}
