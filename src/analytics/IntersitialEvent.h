// Interstitial ads watched: "Interstitial_Video" with the count every time, "IT" and the count
// for every fifth ad up to the 50th, and "IT<n>d0" for every second ad up to the 10th on the day
// of install.
#pragma once

#include "analytics/AdCounterEvent.h"

class IntersitialEvent final : public AdCounterEvent {
public:
    static constexpr const char* c_countKey = "INTERSTITIAL_EVENT_COUNT";
    static constexpr int c_milestoneStep = 5;
    static constexpr int c_lastMilestone = 50;
    static constexpr int c_installDayStep = 2;
    static constexpr int c_lastInstallDayMilestone = 10;

    explicit IntersitialEvent(IPublisherKit& kit) : AdCounterEvent(kit, c_countKey) {}
    void ReportEvent() override;
};
