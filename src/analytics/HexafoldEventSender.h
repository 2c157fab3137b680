// Sends counter events to the publisher's analytics as custom events.
#pragma once

#include "analytics/IAnalyticEventSender.h"

class IPublisherKit;

class HexafoldEventSender final : public IAnalyticEventSender {
public:
    explicit HexafoldEventSender(IPublisherKit& kit) : _kit(kit) {}
    void SendAnalyticEvent(const std::string& eventName, const AnalyticsParams& params) override;

private:
    IPublisherKit& _kit;
};
