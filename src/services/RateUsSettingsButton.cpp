/*
 * Checks the saved rating at Start and once more after each click, hiding its own object when it
 * is set.
 */
#include "services/RateUsSettingsButton.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SaveStore.h"
#include "services/RateUsWindow.h"

void RateUsSettingsButton::Start() {
    HideWhenRated();
}

void RateUsSettingsButton::Click() {
    if (const Ref<RateUsWindow> window = RateUsWindow::Live()) window->TryOpenInGameView(true);
    StartRoutine(RecheckAfterClick());
}

Routine RateUsSettingsButton::RecheckAfterClick() {
    // The check runs once, so a rating saved after this wait hides the button at the next click or
    // Start.
    co_await Wait::Seconds(c_recheckSeconds);
    HideWhenRated();
}

void RateUsSettingsButton::HideWhenRated() {
    if (GetEngine().Saves().LoadBool(RateUsWindow::c_ratedKey, false)) GetObject().SetActive(false);
}
