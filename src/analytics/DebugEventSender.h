// Writes each counter event's parameters to the log, one "key : value" line each.
#pragma once

#include "analytics/IAnalyticEventSender.h"

class DebugEventSender final : public IAnalyticEventSender {
public:
    void SendAnalyticEvent(const std::string& eventName, const AnalyticsParams& params) override;

    // The value as the log shows it: numbers in decimal, yes/no as "true"/"false", text as is.
    static std::string Text(const AnalyticsValue& value);
};
