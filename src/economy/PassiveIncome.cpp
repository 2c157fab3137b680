/*
 * Works out the reward for the time away once, as the map opens, queues the window and lets its
 * buttons pay or close it. GameTimer has already updated the stored date by then, so the same
 * hours are not offered again on the next start.
 */
#include "economy/PassiveIncome.h"

#include <string>

#include "economy/GameTimer.h"
#include "economy/Money.h"
#include "economy/MoneyText.h"
#include "economy/PassiveIncomePopUp.h"
#include "economy/RewardedAd.h"
#include "events/PopUpsManager.h"
#include "platform/ui/Text.h"
#include "worldmap/model/Level.h"

namespace {
constexpr int c_perHour = 40;
constexpr int c_dayHours = 24;
constexpr int c_dayReward = 960;
constexpr int c_perLevel = 100;
}  // namespace

int PassiveIncome::RewardFor(int hours, int level) {
    // Five hours at level 3 give 200 + 300 = 500; thirty hours give 960 + 300 = 1260.
    return (hours < c_dayHours ? c_perHour * hours : c_dayReward) + c_perLevel * level;
}

void PassiveIncome::Start() {
    const int hours = GameTimer::GetHoursScinceLastTime(c_bonusName);
    // After less than a whole hour away, or with the clock set back, no window is offered.
    if (hours <= 0) return;
    _reward = RewardFor(hours, Level::Current());
    if (_rewardSum) _rewardSum->SetText(MoneyText::Plus(_reward));
    if (_rewardText) _rewardText->SetText("You Get " + std::to_string(_reward) + " coins");
    if (_popUp) PopUpsManager::ToQueue(*_popUp);
}

void PassiveIncome::GetSimpeReward() {
    Money::Add(_reward);
    ClosePopUp();
}

// A watched ad pays the reward on top of the one its close pays; an ad closed early, or none to
// show, pays it once.
void PassiveIncome::GetBonusReward() {
    const int reward = _reward;
    RewardedAd::Request(c_placement, {.onReward = [reward] { Money::Add(reward); },
                                      .onClose = [reward] { Money::Add(reward); }});
    ClosePopUp();
}

void PassiveIncome::CloseAction() {
    ClosePopUp();
}

void PassiveIncome::ClosePopUp() {
    // Closes only its own window and leaves another current one alone.
    if (_popUp && PopUpsManager::_intstance &&
        PopUpsManager::_intstance->CurrentPopUp() == _popUp.Get())
        PopUpsManager::ClosePopUp();
}
