// Now and then an enemy attacks the player on the map: on a visit of the world map with no other
// window waiting, the enemy-attack window is queued by chance.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "services/PopUp.h"
#include "worldmap/WorldAiSettings.h"

class EnemyAttackPlayerGlobalManager final : public Component {
public:
    // Set in the scene.
    Ref<PopUp> EnemyAttackPopUp;
    float _chanceToShow = WorldAiSettings{}.EnemyAttackChance;

private:
    void Start() override;
};
