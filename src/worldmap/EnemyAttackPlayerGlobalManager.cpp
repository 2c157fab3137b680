#include "worldmap/EnemyAttackPlayerGlobalManager.h"

#include "events/PopUpsManager.h"
#include "platform/core/Random.h"

void EnemyAttackPlayerGlobalManager::Start() {
    if (!EnemyAttackPopUp || PopUpsManager::PopUpsCount() > 0) return;
    if (GetRandom().Value() < _chanceToShow) PopUpsManager::ToQueue(*EnemyAttackPopUp);
}
