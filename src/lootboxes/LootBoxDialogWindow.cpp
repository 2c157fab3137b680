/*
 * Shows one shelf slot at a time and follows its timer while the box is still waiting. Setup fills
 * in the dialog and subscribes to the slot, and UpdateTimerText then handles each update until the
 * open button replaces the countdown. Setup does not show the window itself; that is left to
 * SetActive.
 */
#include "lootboxes/LootBoxDialogWindow.h"

#include "lootboxes/ShelfSlot.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void LootBoxDialogWindow::Awake() {
    if (_closeWindow) _closeWindow->onClick.AddListener([this] { Close(); });
}

bool LootBoxDialogWindow::Active() const {
    return _window && _window->ActiveSelf();
}

void LootBoxDialogWindow::SetActive(bool value) {
    if (_window) _window->SetActive(value);
    if (value) return;
    // Must come before the slot is forgotten, since unsubscribing goes through it.
    StopListening();
    _selectedSlot = nullptr;
}

void LootBoxDialogWindow::Subscribe(std::function<void()> openByTimer,
                                    std::function<void()> openByAds) {
    if (_openByTimerExpired) _openByTimerExpired->onClick.AddListener(std::move(openByTimer));
    if (_openByAds) _openByAds->onClick.AddListener(std::move(openByAds));
}

void LootBoxDialogWindow::Setup(ShelfSlot& slotToView, Shelf&) {
    // Drops the subscription to the previous slot while _selectedSlot still points to it.
    StopListening();
    _selectedSlot = &slotToView;
    if (_lootBoxName) _lootBoxName->SetText(slotToView.Data() ? slotToView.Data()->Name : "");
    Show(_closeWindow, true);
    Show(_openByAds, true);
    const bool ready = slotToView.IsReady();
    Show(_openByTimerExpired, ready);
    if (_lootBoxTimer) _lootBoxTimer->GetObject().SetActive(!ready);
    // A ready box has no countdown left to follow, so nothing is subscribed.
    if (ready) return;
    if (_lootBoxTimer) _lootBoxTimer->SetText(slotToView.TimerText());
    _timerListener = slotToView.SubscribeToTimerUpdate(
        [this](bool readyToOpen, const std::string& text) { UpdateTimerText(readyToOpen, text); });
    _listening = true;
}

void LootBoxDialogWindow::HideButtons() {
    Show(_openByAds, false);
    Show(_openByTimerExpired, false);
    Show(_closeWindow, false);
}

void LootBoxDialogWindow::ShowButtons() {
    Show(_openByAds, true);
    // Readiness is asked again because the time may have run out while the buttons were hidden.
    Show(_openByTimerExpired, _selectedSlot && _selectedSlot->IsReady());
    Show(_closeWindow, true);
}

void LootBoxDialogWindow::UpdateTimerText(bool readyToOpen, const std::string& text) {
    if (!readyToOpen) {
        if (_lootBoxTimer) _lootBoxTimer->SetText(text);
        return;
    }
    // Once the button is out, further ready updates have nothing to change.
    if (Shown(_openByTimerExpired)) return;
    Show(_openByTimerExpired, true);
    if (_lootBoxTimer) _lootBoxTimer->GetObject().SetActive(false);
}

void LootBoxDialogWindow::Close() {
    SetActive(false);
}

void LootBoxDialogWindow::StopListening() {
    // The flag lets this run at any time, even when nothing was subscribed or the handle was
    // already given back.
    if (_listening && _selectedSlot) _selectedSlot->UnsubscribeFromTimerUpdate(_timerListener);
    _listening = false;
}

void LootBoxDialogWindow::Show(const Ref<Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}

bool LootBoxDialogWindow::Shown(const Ref<Button>& button) {
    return button && button->GetObject().ActiveSelf();
}
