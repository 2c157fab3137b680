/*
 * Runs the reveal as a timed routine: enabling the window hides the places and the claim button,
 * then Reveal brings them back in order. CloseWindow hides them again and frees the pop-up queue.
 */
#include "lootboxes/LootBoxOpenedWindow.h"

#include "events/PopUpsManager.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Animator.h"

namespace {
constexpr float c_openingSeconds = 0.7f;
constexpr float c_placeSeconds = 0.3f;
}  // namespace

void LootBoxOpenedWindow::OnEnable() {
    ShowRewards(false);
    if (ClaimButton) ClaimButton->SetActive(false);
    StartRoutine(Reveal());
}

// The claim button comes after 0.7 + 3 * 0.3 = 1.6 seconds. A place that is not set still takes
// its 0.3 seconds.
Routine LootBoxOpenedWindow::Reveal() {
    if (animator) animator->SetTrigger(c_openTrigger);
    co_await Wait::Seconds(c_openingSeconds);
    for (const Ref<SceneObject>& place : rewards) {
        if (place) place->SetActive(true);
        co_await Wait::Seconds(c_placeSeconds);
    }
    if (ClaimButton) ClaimButton->SetActive(true);
}

void LootBoxOpenedWindow::CloseWindow() {
    ShowRewards(false);
    GetObject().SetActive(false);
    if (ClaimButton) ClaimButton->SetActive(false);
    PopUpsManager::ClosePopUp();
}

void LootBoxOpenedWindow::ShowRewards(bool shown) {
    for (const Ref<SceneObject>& place : rewards)
        if (place) place->SetActive(shown);
}
