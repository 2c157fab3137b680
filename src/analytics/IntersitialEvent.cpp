/*
 * Counts an interstitial and sends its events.
 */
#include "analytics/IntersitialEvent.h"

void IntersitialEvent::ReportEvent() {
    // Called once per report, since each call raises the count. On the install day, 10 sends
    // "Interstitial_Video", "IT10" and "IT10d0".
    const int n = NextCount();
    SendEvent("Interstitial_Video", n);
    if (n % c_milestoneStep == 0 && n <= c_lastMilestone) SendEvent("IT" + std::to_string(n), n);
    if (n % c_installDayStep == 0 && n <= c_lastInstallDayMilestone && IsInstallDay())
        SendEvent("IT" + std::to_string(n) + "d0", n);
}
