// Rewarded ads watched: "Rewarded_Video" with the count every time, "RV" and the count for every
// second ad up to the 20th, and "RV<n>d0" for every second ad up to the 10th on the day of
// install.
#pragma once

#include "analytics/AdCounterEvent.h"

class RewardedEvent final : public AdCounterEvent {
public:
    static constexpr const char* c_countKey = "REWARDED_EVENT_COUNT";
    static constexpr int c_milestoneStep = 2;
    static constexpr int c_lastMilestone = 20;
    static constexpr int c_lastInstallDayMilestone = 10;

    explicit RewardedEvent(IPublisherKit& kit) : AdCounterEvent(kit, c_countKey) {}
    void ReportEvent() override;
};
