/*
 * Keeps the install and last start-up dates in the save store and derives the day counts from
 * them. LogTime runs the three day reports against the old start-up date and only then replaces
 * it.
 */
#include "analytics/DayEventHelper.h"

#include "analytics/DayRowEvent.h"
#include "analytics/DaySpendEvent.h"
#include "analytics/RetentionEvent.h"
#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "platform/store/SaveStore.h"

namespace {
constexpr double c_secondsPerDay = 86400;

int WholeDaysBetween(const DateTime& from, const DateTime& to) {
    // The cast drops the fraction: 47 hours are 1.96 days and give 1.
    return int(to.SecondsSince(from) / c_secondsPerDay);
}

DateTime Midnight(const DateTime& time) {
    return DateTime::FromLocal(time.Year(), time.Month(), time.Day());
}
}  // namespace

void DayEventHelper::LogTime() {
    Engine& engine = GetEngine();
    IPublisherKit& kit = *engine.GetServices().publisher;
    RetentionEvent(kit).ReportEvent();
    DaySpendEvent(kit).ReportEvent();
    DayRowEvent(kit).ReportEvent();
    // Must follow the reports: with today already stored, IsNewDay would be false and none of them
    // would send anything.
    engine.Saves().SaveDateTime(c_lastStartupDateKey, Midnight(engine.Now()));
    _dayReportDone = true;
}

DateTime DayEventHelper::InstallDay() {
    Engine& engine = Engine::Current();
    SaveStore& saves = engine.Saves();
    // Stored with its time of day, so days since install turn over at the hour of installing, not
    // at midnight.
    if (!saves.KeyExists(c_installDateKey)) saves.SaveDateTime(c_installDateKey, engine.Now());
    return saves.LoadDateTime(c_installDateKey, engine.Now());
}

DateTime DayEventHelper::LastStartupDay() {
    Engine& engine = Engine::Current();
    // On the first run the default is the current time, so IsNewDay is false and the gap is 0
    // days.
    return engine.Saves().LoadDateTime(c_lastStartupDateKey, engine.Now());
}

int DayEventHelper::DaysScineInstall() {
    return WholeDaysBetween(InstallDay(), Engine::Current().Now());
}

// Calendar days: a day that the clock change makes 25 hours long is still one day.
int DayEventHelper::DaysScinceLastStartup() {
    return LastStartupDay().DaysUntil(Engine::Current().Now());
}

bool DayEventHelper::IsNewDay() {
    return LastStartupDay().Day() != Engine::Current().Now().Day();
}
