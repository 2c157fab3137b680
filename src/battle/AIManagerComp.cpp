/*
 * Passes the stage start on to the AI controller, if set.
 */
#include "battle/AIManagerComp.h"

#include "battle/AiController.h"

namespace Tamber::Balance {

void AIManagerComp::StartStage() {
    if (_aiController) _aiController->StartAI();
}

}  // namespace Tamber::Balance
