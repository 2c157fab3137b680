// Base of the counter events (retention, days played, day streak, ads watched): sends one event
// to every analytics sender in a fixed order.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "analytics/IAnalyticEventSender.h"

class IPublisherKit;

class EventSender {
public:
    explicit EventSender(IPublisherKit& kit);
    virtual ~EventSender() = default;

    virtual void ReportEvent() = 0;

protected:
    // Sends {"count": count}.
    void SendEvent(const std::string& eventName, int count);
    void SendEvent(const std::string& eventName, const AnalyticsParams& params);

private:
    std::array<std::unique_ptr<IAnalyticEventSender>, 3> _analyticEventSenders;
};
