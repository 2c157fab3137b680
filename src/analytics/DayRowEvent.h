// The day streak: days started one after another. A gap of two days or more starts it over;
// past ten days it keeps counting but reports no more.
#pragma once

#include "analytics/EventSender.h"

class DayRowEvent final : public EventSender {
public:
    static constexpr const char* c_rowKey = "DAY_ROW";
    static constexpr int c_maxReportedRow = 10;
    static constexpr int c_breakDays = 2;

    using EventSender::EventSender;
    void ReportEvent() override;
};
