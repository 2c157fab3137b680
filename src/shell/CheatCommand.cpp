/*
 * Adds its money on top of the player's at each start, and opens the flags if the scene has a
 * SkinUnlocker.
 */
#include "shell/CheatCommand.h"

#include "economy/Money.h"
#include "platform/core/Engine.h"
#include "skins/SkinUnlocker.h"

void CheatCommand::Start() {
    Money::Add(_money);
    if (SkinUnlocker* unlocker = GetEngine().GetScene().FindObjectOfType<SkinUnlocker>())
        unlocker->OpenAllFlags();
}
