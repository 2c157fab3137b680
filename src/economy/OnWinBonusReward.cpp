/*
 * Shows the plain and the multiplied reward on the win screen and pays the one chosen. Start fixes
 * the multiplier from the stored index; the buttons then pay, move that index for the next win and
 * announce the end through an event. Both buttons share one flag, so a choice already made shuts
 * out the other.
 */
#include "economy/OnWinBonusReward.h"

#include <algorithm>
#include <string>

#include "ads/TimeSinceLastAds.h"
#include "economy/IncomeUpgrade.h"
#include "economy/Money.h"
#include "economy/MoneyText.h"
#include "economy/RewardedAd.h"
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Text.h"

using DrovaneGames::DrovaneAds::TimeSinceLastAds;

int OnWinBonusReward::Index() {
    return Engine::Current().Prefs().GetInt(c_indexKey, 0);
}

void OnWinBonusReward::SetIndex(int index) {
    Engine::Current().Prefs().SetInt(c_indexKey, index);
}

void OnWinBonusReward::Start() {
    StartRoutine(ShowNextLater());
    // A stored position past the line (a damaged or hand-edited store) takes its nearest end.
    if (!_multLine.empty())
        _mult = _multLine[size_t(std::clamp(Index(), 0, int(_multLine.size()) - 1))];
    // An income of 40 at a multiplier of 3 shows +40, +120 and x3.
    const int income = Income();
    if (_moneyRewardText) _moneyRewardText->SetText(MoneyText::Plus(income));
    if (_moneyRewardBonusText) _moneyRewardBonusText->SetText(MoneyText::Plus(income * _mult));
    if (_moneyBonusText) _moneyBonusText->SetText("x" + std::to_string(_mult));
}

Routine OnWinBonusReward::ShowNextLater() {
    co_await Wait::Seconds(c_nextButtonDelay);
    ActivateNext();
}

void OnWinBonusReward::ActivateNext() {
    if (NextButton) NextButton->SetActive(true);
}

// One choice per win: a second tap (on either button) while the first one's ad or the way back
// runs would pay the reward again.
void OnWinBonusReward::UseBonus() {
    if (_clicked) return;
    _clicked = true;
    TimeSinceLastAds::Sec = 0;
    const Ref<OnWinBonusReward> self = this;
    // Multiplied in 64 bits and captured by value, so the ad pays this amount even if the screen
    // is gone.
    const int64_t reward = int64_t(_mult) * Income();
    RewardedAd::Request(c_placement, {.onReward = [reward] { Money::Add(reward); },
                                      .onClose =
                                          [self] {
                                              if (self) self->EventOnGetMoney.Invoke();
                                          }});
    // Reset at the request, whatever the ad's outcome, so the next win starts at the first
    // multiplier.
    SetIndex(0);
}

void OnWinBonusReward::SkipBonus() {
    if (_clicked) return;
    Money::Add(Income());
    // With three multipliers the index goes 0, 1, 2 and then stays at 2.
    SetIndex(std::min(Index() + 1, int(_multLine.size()) - 1));
    EventOnSkipMoney.Invoke();
    _clicked = true;
}

int OnWinBonusReward::Income() const {
    return _income ? Mathf::RoundToInt(_income->Value()) : 0;
}
