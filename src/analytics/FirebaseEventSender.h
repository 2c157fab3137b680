// The second analytics service takes no counter events: its place among the senders is kept so
// a build that wants them there has one spot to fill.
#pragma once

#include "analytics/IAnalyticEventSender.h"

class FirebaseEventSender final : public IAnalyticEventSender {
public:
    void SendAnalyticEvent(const std::string&, const AnalyticsParams&) override {}
};
