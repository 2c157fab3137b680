// Tells the scene whether the player can pay for an upgrade: one event when the money reaches
// its price, the other when it falls short, checked at the start and at every money change.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class AbstractUpgrade;

class MoneyCountCheck final : public Component {
public:
    // Set in the scene.
    Ref<AbstractUpgrade> _linkedUpgrade;
    Event<> _onFullMoney;
    Event<> _onNotFullMoney;

private:
    void Start() override;
    void OnDestroy() override;
    void Check(int money);

    ListenerHandle _onMoney;
};
