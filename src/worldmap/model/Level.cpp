#include "worldmap/model/Level.h"

#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PreferenceStore.h"

namespace {
constexpr const char* c_levelKey = "Level";
}  // namespace

// A stored level out of range is repaired in the store, so it is logged once.
int Level::Current() {
    PreferenceStore& prefs = Engine::Current().Prefs();
    const int stored = prefs.GetInt(c_levelKey, 0);
    const int level = std::clamp(stored, 0, c_highest);
    if (level != stored) {
        Log::Warning("The stored level " + std::to_string(stored) + " is out of range; it is " +
                     std::to_string(level) + " now");
        prefs.SetInt(c_levelKey, level);
    }
    return level;
}

void Level::SetCurrent(int level) {
    Engine::Current().Prefs().SetInt(c_levelKey, std::clamp(level, 0, c_highest));
}
