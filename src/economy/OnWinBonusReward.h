// The win reward on the battle's win screen: the plain income, or by a rewarded ad the income
// times a multiplier that grows each time the plain reward is taken (x3, x5, x7, then x7 again)
// and starts over at x3 once the ad is used. The plain choice shows after a short delay.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class IncomeUpgrade;
class SceneObject;
class Text;

class OnWinBonusReward final : public Component {
public:
    static constexpr const char* c_indexKey = "WinIndex";
    static constexpr const char* c_placement = "reward_bonus";
    static constexpr double c_nextButtonDelay = 2.5;

    // Set in the scene.
    Ref<IncomeUpgrade> _income;
    std::vector<int> _multLine{3, 5, 7};
    Ref<SceneObject> NextButton;
    Ref<Text> _moneyRewardText;
    Ref<Text> _moneyRewardBonusText;
    Ref<Text> _moneyBonusText;
    // The ad's request has closed; the plain reward was taken.
    Event<> EventOnGetMoney;
    Event<> EventOnSkipMoney;

    // The position in the multiplier line, stored under "WinIndex".
    static int Index();
    static void SetIndex(int index);

    // The screen's buttons.
    void UseBonus();
    void SkipBonus();
    void ActivateNext();

    int Mult() const { return _mult; }
    // Whether the reward was taken (or its ad asked for) already.
    bool Clicked() const { return _clicked; }

private:
    void Start() override;
    Routine ShowNextLater();
    int Income() const;

    int _mult = 1;
    bool _clicked = false;
};
