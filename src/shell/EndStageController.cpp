/*
 * The button handlers differ only in whether and where they ask for an interstitial; they all fade
 * the screen and end in one delayed-load routine. That routine's handle doubles as the guard
 * against a second start. The time since the last ad lives in TimeSinceLastAds::Sec, outside this
 * component, which compares it with the spacing read in Awake and sets it back to 0 after a
 * request.
 */
#include "shell/EndStageController.h"

#include <memory>

#include "ads/AdRequest.h"
#include "ads/AdsWork.h"
#include "ads/TimeSinceLastAds.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"
#include "shell/ShellSettings.h"

using DrovaneGames::DrovaneAds::AdRequest;
using DrovaneGames::DrovaneAds::AdsWork;
using DrovaneGames::DrovaneAds::TimeSinceLastAds;

void EndStageController::Awake() {
    Instance = this;
    _interstitialSpacingSeconds = ShellSettings::Load().InterstitialSpacingSeconds;
}

void EndStageController::RestartGame() {
    Fade();
    StartDelayedLoad();
}

void EndStageController::RestartGameWithAD() {
    RequestSpacedInterstitial(c_backFromBattlePlacement);
    RestartGame();
}

void EndStageController::LoadMenu() {
    Fade();
    RequestSpacedInterstitial(c_endLevelPlacement);
    StartDelayedLoad();
}

void EndStageController::RestartGameCall() {
    if (Instance) Instance->RestartGame();
}

void EndStageController::Fade() {
    if (_fader) _fader->SetTrigger(c_fadeTrigger);
}

// Interstitials resolve at once, so the way back never waits on one.
void EndStageController::RequestSpacedInterstitial(const std::string& placement) {
    // The comparison is strict: with a spacing of 30, a reading of 30 still skips the request and
    // only more than 30 asks.
    if (TimeSinceLastAds::Sec <= _interstitialSpacingSeconds) return;
    if (AdsWork::Manager)
        AdsWork::Manager->CallInterstitial(std::make_shared<AdRequest>(placement));
    TimeSinceLastAds::Sec = 0;
}

// A second press while the way back runs would give the AI countries a second turn.
void EndStageController::StartDelayedLoad() {
    if (IsReturning()) return;
    _delayedLoad = StartRoutine(DelayedLoad());
}

Routine EndStageController::DelayedLoad() {
    if (_turnDisplay) _turnDisplay->SetActive(true);
    // Gives the turn display a frame to appear before the AI turn starts.
    co_await Wait::Frame();
    // The scene change waits for the whole world turn; with none set, the map loads right away.
    if (WorldTurn) co_await WorldTurn();
    GetEngine().Scenes().LoadScene(c_worldMapScene);
}
