// The passive income: money for the hours spent away from the map (40 an hour up to a day, then
// a day's 960) plus 100 a level, offered in a window as the map opens. The player takes it, or
// watches a rewarded ad to take it twice.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PassiveIncomePopUp;
class Text;

class PassiveIncome final : public Component {
public:
    static constexpr const char* c_bonusName = "PassiveIncome";
    static constexpr const char* c_placement = "new_day_bonus_reward";

    // Set in the scene.
    Ref<PassiveIncomePopUp> _popUp;
    Ref<Text> _rewardSum;
    Ref<Text> _rewardText;

    // The reward for `hours` away at `level`.
    static int RewardFor(int hours, int level);

    // The window's buttons.
    void GetSimpeReward();
    void GetBonusReward();
    void CloseAction();

    int Reward() const { return _reward; }

private:
    void Start() override;
    void ClosePopUp();

    int _reward = 0;
};
