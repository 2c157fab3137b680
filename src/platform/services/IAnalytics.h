// An analytics service: events with parameters and revenue reports, buffered until flushed.
// Reports are fire-and-forget; nothing in the game waits on them.
#pragma once

#include <string>

#include "platform/services/AnalyticsParams.h"

class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void ReportEvent(const std::string& name, const AnalyticsParams& params) = 0;
    virtual void ReportRevenue(double amount, const std::string& currency) = 0;
    // Sends the buffered reports now.
    virtual void Flush() = 0;
};
