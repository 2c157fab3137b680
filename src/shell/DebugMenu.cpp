/*
 * Passes the debug request to the ads manager, or does nothing without one.
 */
#include "shell/DebugMenu.h"

#include "ads/AdsWork.h"

using DrovaneGames::DrovaneAds::AdsWork;

void DebugMenu::OpenDebug() {
    if (AdsWork::Manager) AdsWork::Manager->CallDebug();
}
