/*
 * Hands the start of the battle on to the skin system.
 */
#include "battle/SkinManagerComp.h"

namespace Tamber::Balance {

void SkinManagerComp::StartStage() {
    if (_skinSystem) _skinSystem->StartSystem();
}

}  // namespace Tamber::Balance
