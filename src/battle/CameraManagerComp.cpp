/*
 * Passes the current battle area to the bound camera, and does nothing when either is missing.
 */
#include "battle/CameraManagerComp.h"

#include "battle/GameManager.h"
#include "worldmap/model/Region.h"

namespace Tamber::Balance {

void CameraManagerComp::StartStage() {
    if (_camaeraStarter && GameManager::CurrentRegion)
        _camaeraStarter->Init(*GameManager::CurrentRegion);
}

}  // namespace Tamber::Balance
