/*
 * Reads the current level at the moment of the call and sends it along as the event's only
 * parameter.
 */
#include "zombies/events/ZombieEventReport.h"

#include "analytics/AnalyticEventDispatcher.h"
#include "worldmap/model/Level.h"

void ZombieEventReport::Send(const char* eventName) {
    AnalyticEventDispatcher::ReportEvent(eventName, {{"current_level", Level::Current()}});
}
