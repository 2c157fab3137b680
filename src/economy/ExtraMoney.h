// The extra-money offer: a window offering the income and a tenth more for watching a rewarded
// ad. Opened from its button on the map and by the gift bar.
#pragma once

#include "events/PopUp.h"
#include "platform/core/Ref.h"

class IncomeUpgrade;
class Text;

class ExtraMoney final : public PopUp {
public:
    static constexpr const char* c_placement = "ads_reward_getsoftmoney";
    static constexpr float c_incomeFactor = 1.1f;

    // Set in the scene.
    Ref<Text> _extraMoneyText;
    Ref<IncomeUpgrade> _income;

    bool ConditionToShow() override { return true; }
    // Fills in the amount; the queue shows the window.
    bool TryOpen() override;

    // The map's button: queues the window.
    void OpenMeny();
    // The window's button.
    void GetMoreMoney();
    // The window's close button.
    void Close();

    int Amount() const;

private:
    void OnEnable() override { ShowAmount(); }
    void ShowAmount();
    void CloseIfShown();
};
