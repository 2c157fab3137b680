/*
 * Hands each event unchanged to the kit, which must outlive this sender.
 */
#include "analytics/HexafoldEventSender.h"

#include "platform/services/IPublisherKit.h"

void HexafoldEventSender::SendAnalyticEvent(const std::string& eventName,
                                            const AnalyticsParams& params) {
    _kit.ReportCustomEvent(eventName, params);
}
