// One analytics service that counter events are sent to.
#pragma once

#include <string>

#include "platform/services/AnalyticsParams.h"

class IAnalyticEventSender {
public:
    virtual ~IAnalyticEventSender() = default;
    virtual void SendAnalyticEvent(const std::string& eventName, const AnalyticsParams& params) = 0;
};
