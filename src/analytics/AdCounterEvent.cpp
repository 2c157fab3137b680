/*
 * Raises and stores an ad counter's total, and tells the counters whether the install is less than
 * a day old.
 */
#include "analytics/AdCounterEvent.h"

#include "analytics/DayEventHelper.h"
#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"

int AdCounterEvent::NextCount() {
    SaveStore& saves = Engine::Current().Saves();
    // A positive copy in memory spares the read; a missing key starts from 0, so the first report
    // returns 1.
    if (_count <= 0) _count = saves.LoadInt(_key, 0);
    ++_count;
    saves.SaveInt(_key, _count);
    return _count;
}

bool AdCounterEvent::IsInstallDay() {
    return DayEventHelper::DaysScineInstall() == 0;
}
