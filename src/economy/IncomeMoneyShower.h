// A label showing the money of one conquest ("+40") as the map opens.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class IncomeUpgrade;
class Text;

class IncomeMoneyShower final : public Component {
public:
    // Set in the scene.
    Ref<IncomeUpgrade> _incomeUpgrade;
    Ref<Text> _incomeMoneyText;

    // Shows the income as it is now.
    void Show();

private:
    void Start() override { Show(); }
};
