/*
 * Builds the three senders and hands each event to them in turn: the publisher's kit, then
 * Firebase, then the log.
 */
#include "analytics/EventSender.h"

#include "analytics/DebugEventSender.h"
#include "analytics/FirebaseEventSender.h"
#include "analytics/HexafoldEventSender.h"

EventSender::EventSender(IPublisherKit& kit)
    : _analyticEventSenders{std::make_unique<HexafoldEventSender>(kit),
                            std::make_unique<FirebaseEventSender>(),
                            std::make_unique<DebugEventSender>()} {}

void EventSender::SendEvent(const std::string& eventName, int count) {
    // The short form wraps the count in a parameter map, so both forms go through the same loop.
    SendEvent(eventName, AnalyticsParams{{"count", count}});
}

void EventSender::SendEvent(const std::string& eventName, const AnalyticsParams& params) {
    for (const auto& sender : _analyticEventSenders) sender->SendAnalyticEvent(eventName, params);
}
