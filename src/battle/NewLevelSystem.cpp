/*
 * Stores the current level under PREV_LEVEL before firing OnNewLevel, so starting again on the
 * same level fires nothing.
 */
#include "battle/NewLevelSystem.h"

#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "worldmap/model/Level.h"

void NewLevelSystem::Start() {
    PreferenceStore& prefs = GetEngine().Prefs();
    const int level = Level::Current();
    if (prefs.GetInt("PREV_LEVEL", -1) == level || level <= 0) return;
    prefs.SetInt("PREV_LEVEL", level);
    OnNewLevel.Invoke();
}
