/*
 * Writes the level once, at start; the stored level counts from 0, so 4 reads "LEVEL 5".
 */
#include "shell/LevelShower.h"

#include <string>

#include "platform/ui/Text.h"
#include "worldmap/model/Level.h"

void LevelShower::Start() {
    if (!_text) _text = GetComponent<Text>();
    if (_text) _text->SetText("LEVEL " + std::to_string(Level::Current() + 1));
}
