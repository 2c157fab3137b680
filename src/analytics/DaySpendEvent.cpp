/*
 * Raises the stored count of days played on each new day and reports the chosen counts.
 */
#include "analytics/DaySpendEvent.h"

#include <algorithm>

#include "analytics/DayEventHelper.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/store/SaveStore.h"

void DaySpendEvent::ReportEvent() {
    if (!DayEventHelper::IsNewDay()) return;
    SaveStore& saves = Engine::Current().Saves();
    // The install day is the default 1, so the next new day stores 2 and sends "Day_spend2"; a
    // count of 4 is stored but not sent.
    const int count = Mathf::SaturatingAdd(saves.LoadInt(c_countKey, c_firstCount), 1);
    saves.SaveInt(c_countKey, count);
    if (std::ranges::find(ImportantDays, count) != ImportantDays.end())
        SendEvent("Day_spend" + std::to_string(count), count);
}
