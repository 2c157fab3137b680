#include "analytics/RetentionEvent.h"

#include <algorithm>

#include "analytics/DayEventHelper.h"

void RetentionEvent::ReportEvent() {
    // Read first: it also records the install date on the very first start.
    const int days = DayEventHelper::DaysScineInstall();
    if (!DayEventHelper::IsNewDay()) return;
    if (std::ranges::find(ImportantDays, days) == ImportantDays.end()) return;
    SendEvent("RR" + std::to_string(days), days);
}
