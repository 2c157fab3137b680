/*
 * Extends or restarts the stored day streak, at most once per new day.
 */
#include "analytics/DayRowEvent.h"

#include "analytics/DayEventHelper.h"
#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"

void DayRowEvent::ReportEvent() {
    if (!DayEventHelper::IsNewDay()) return;
    SaveStore& saves = Engine::Current().Saves();
    if (DayEventHelper::DaysScinceLastStartup() >= c_breakDays) {
        // The day of return counts as 0 and sends nothing; a start on the following day sends
        // "Day_row1".
        saves.SaveInt(c_rowKey, 0);
        return;
    }
    const int row = saves.LoadInt(c_rowKey, 0) + 1;
    saves.SaveInt(c_rowKey, row);
    if (row <= c_maxReportedRow) SendEvent("Day_row" + std::to_string(row), row);
}
