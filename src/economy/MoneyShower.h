// A label showing the player's money, kept up to date with every change.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class Text;

class MoneyShower final : public Component {
public:
    // Set in the scene.
    Ref<Text> _moneyText;

private:
    void Start() override;
    void OnDestroy() override;
    void Show(int money);

    ListenerHandle _onMoney;
};
