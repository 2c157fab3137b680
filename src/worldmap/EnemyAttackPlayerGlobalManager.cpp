/*
 * Makes a single random roll at start, and only when a window is set and none is queued.
 */
#include "worldmap/EnemyAttackPlayerGlobalManager.h"

#include "platform/core/Random.h"
#include "services/PopUpsManager.h"

void EnemyAttackPlayerGlobalManager::Start() {
    if (!EnemyAttackPopUp || PopUpsManager::PopUpsCount() > 0) return;
    if (GetRandom().Value() < _chanceToShow) PopUpsManager::ToQueue(*EnemyAttackPopUp);
}
