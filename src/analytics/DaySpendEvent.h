// Days played: counts the days the game was started on and reports "Day_spend" and the count
// for the counts the dashboards follow.
#pragma once

#include "analytics/EventSender.h"
#include "analytics/RetentionEvent.h"

class DaySpendEvent final : public EventSender {
public:
    static constexpr const char* c_countKey = "DAYS_SPEND_COUNT";
    static constexpr int c_firstCount = 1;  // the install day
    // The same days as retention.
    static constexpr auto ImportantDays = RetentionEvent::ImportantDays;

    using EventSender::EventSender;
    void ReportEvent() override;
};
