// Base of the ad-watch counters: a count in the save store, raised by one per report and kept
// in memory between reports (read again whenever the memory copy is not positive).
#pragma once

#include <string>

#include "analytics/EventSender.h"

class AdCounterEvent : public EventSender {
protected:
    AdCounterEvent(IPublisherKit& kit, const char* countKey) : EventSender(kit), _key(countKey) {}

    // The raised count, already stored.
    int NextCount();
    // Counters send extra "d0" events on the day of install.
    static bool IsInstallDay();

private:
    const char* _key;
    int _count = 0;
};
