/*
 * Starts the requested stage if there is a manager, an area and no current region, then destroys
 * its own object in either case.
 */
#include "battle/BattleLaunch.h"

#include "battle/GameManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "worldmap/model/Region.h"

void BattleLaunch::Start() {
    using Tamber::Balance::GameManager;
    if (GameManager::Instance && area && !GameManager::CurrentRegion)
        GameManager::Instance->StartStage(*area);
    GetObject().GetScene().Destroy(GetObject());
}
