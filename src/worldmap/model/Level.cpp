#include "worldmap/model/Level.h"

#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"

int Level::Current() {
    return Engine::Current().Prefs().GetInt("Level", 0);
}

void Level::SetCurrent(int level) {
    Engine::Current().Prefs().SetInt("Level", level);
}
