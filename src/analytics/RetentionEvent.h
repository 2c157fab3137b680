// Retention: on the first start of a day, "RR" and the days since install, for the days the
// dashboards follow.
#pragma once

#include <array>

#include "analytics/EventSender.h"

class RetentionEvent final : public EventSender {
public:
    static constexpr std::array<int, 9> ImportantDays{1, 2, 3, 5, 7, 10, 14, 21, 30};

    using EventSender::EventSender;
    void ReportEvent() override;
};
