/*
 * Runs a slot through three states: empty, counting down and ready. SetupAsFilled and OnEnable
 * both work out the seconds left from the stored ready time and then start the Countdown routine
 * or go straight to ready. Countdown calls UpdateTimer until it reports zero, then tells the
 * listeners and marks the slot ready. Disabling the slot stops the routine, and enabling it reads
 * the clock again, so time spent hidden still counts.
 */
#include "lootboxes/ShelfSlot.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr float c_secondsPerHour = 3600;

// "1h 29m" from an hour on, "59m 4s" below.
std::string CountdownText(float secondsLeft) {
    const int t = int(secondsLeft);
    if (secondsLeft >= c_secondsPerHour) {
        const int hours = t / 3600;
        // For 5385 seconds: 1 hour, then 1785 seconds left over, which give 29 whole minutes.
        const int minutes = int(secondsLeft - c_secondsPerHour * float(hours)) / 60;
        return std::to_string(hours) + "h " + std::to_string(minutes) + "m";
    }
    return std::to_string(t / 60) + "m " + std::to_string(t % 60) + "s";
}

}  // namespace

const std::string& ShelfSlot::TimerText() const {
    // Static, so that the returned reference stays valid when there is no text object.
    static const std::string none;
    return _tillOpenBoxTimerText ? _tillOpenBoxTimerText->GetText() : none;
}

void ShelfSlot::SubscribeOnClick(std::function<void(ShelfSlot&)> callback) {
    // Holds a single callback, so a new one replaces the last; timer updates take several
    // listeners.
    _onClickCallback = std::move(callback);
}

ListenerHandle ShelfSlot::SubscribeToTimerUpdate(std::function<void(bool, std::string)> callback) {
    return _onTimerUpdate.AddListener(std::move(callback));
}

void ShelfSlot::UnsubscribeFromTimerUpdate(ListenerHandle handle) {
    _onTimerUpdate.RemoveListener(handle);
}

void ShelfSlot::Click() {
    if (_onClickCallback) _onClickCallback(*this);
}

void ShelfSlot::SetupAsEmpty() {
    if (_lootBoxUiOrigin) _lootBoxUiOrigin->SetActive(false);
    _ready = false;
    _data.reset();
    _currentSecondsTillLootBoxOpen = 0;
    _totalSecondsTillLootBoxOpen = 0;
    StopCountdown();
}

void ShelfSlot::SetupAsFilled(LootBoxData data) {
    if (_lootBoxUiOrigin) _lootBoxUiOrigin->SetActive(true);
    if (_lootBoxIcon) _lootBoxIcon->sprite = data.Icon;
    // The total and _data must both be set before ReadSecondsLeft, which caps by the one and reads
    // the ready time from the other.
    _totalSecondsTillLootBoxOpen = float(data.TotalTimeToOpen.count());
    _data = std::move(data);
    _ready = false;
    ReadSecondsLeft();
    // An inactive slot that is not ready starts nothing here; OnEnable starts its countdown when
    // it is shown.
    if (_currentSecondsTillLootBoxOpen <= 0)
        SetupAsReadyForOpen();
    else if (GetObject().ActiveInHierarchy())
        StartCountdownOrReady();
}

void ShelfSlot::SetupAsReadyForOpen() {
    StopCountdown();
    SetFill(0);
    if (_tillOpenBoxTimerText) _tillOpenBoxTimerText->SetText(c_readyText);
    _ready = true;
}

bool ShelfSlot::UpdateTimer() {
    _currentSecondsTillLootBoxOpen = std::max(0.0f, _currentSecondsTillLootBoxOpen - 1);
    // With 10 seconds in total and 3 left the bar stands at 1 - 3 / 10 = 0.7. A total of zero
    // gives a full bar instead of a division by zero.
    SetFill(_totalSecondsTillLootBoxOpen > 0
                ? 1 - _currentSecondsTillLootBoxOpen / _totalSecondsTillLootBoxOpen
                : 1);
    // At zero neither the text nor the listeners are updated here; Countdown does that.
    if (_currentSecondsTillLootBoxOpen <= 0) return true;
    const std::string text = CountdownText(_currentSecondsTillLootBoxOpen);
    if (_tillOpenBoxTimerText) _tillOpenBoxTimerText->SetText(text);
    _onTimerUpdate.Invoke(false, text);
    return false;
}

void ShelfSlot::OnEnable() {
    if (IsEmpty()) return;
    ReadSecondsLeft();
    StartCountdownOrReady();
}

void ShelfSlot::OnDisable() {
    StopCountdown();
}

void ShelfSlot::ReadSecondsLeft() {
    // Requires a filled slot, since _data is read without a test.
    const float left = float(_data->WouldBeReadyAt.SecondsSince(GetEngine().Now()));
    _currentSecondsTillLootBoxOpen = std::max(0.0f, std::min(left, _totalSecondsTillLootBoxOpen));
}

void ShelfSlot::StartCountdownOrReady() {
    // Stops a countdown already running, so that two routines never take seconds off the same
    // slot.
    StopCountdown();
    if (_currentSecondsTillLootBoxOpen > 0)
        _timerRoutine = StartRoutine(Countdown());
    else
        SetupAsReadyForOpen();
}

void ShelfSlot::StopCountdown() {
    if (_timerRoutine) StopRoutine(_timerRoutine);
}

void ShelfSlot::SetFill(float amount) {
    if (_tillOpenBoxTimerFiller) _tillOpenBoxTimerFiller->SetFillAmount(amount);
}

// One step at once, then one a second of game time, so a paused game pauses the countdown.
Routine ShelfSlot::Countdown() {
    while (!UpdateTimer()) co_await Wait::Seconds(1);
    // Cleared first, because SetupAsReadyForOpen calls StopCountdown, which would otherwise stop
    // this routine from within itself.
    _timerRoutine.Clear();
    // Listeners run before _ready is set, so they must go by the true they are passed and not by
    // IsReady.
    _onTimerUpdate.Invoke(true, c_readyText);
    SetupAsReadyForOpen();
}
