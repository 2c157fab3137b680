/*
 * Starts the scene's bar at battle start, showing its object before building its fills.
 */
#include "battle/ProgressBarGameManager.h"

#include "battle/ProgressBar.h"

namespace Tamber::Balance {

void ProgressBarGameManager::StartStage() {
    if (!Enable) return;
    if (_barObject) _barObject->SetActive(true);
    if (_bar) _bar->StartProgressBar();
}

}  // namespace Tamber::Balance
