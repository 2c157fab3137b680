// The skin menu's buy button for an upgrade: it shows the price and hands the click to the
// scene, one event when the player can pay and another when money is short; the purchase itself
// is TryBuyUpgrade, which the scene binds to the first event.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class AbstractUpgrade;
class Button;
class Image;
class Text;

class SkinBuyDisplayer final : public Component {
public:
    // Set in the scene.
    Ref<AbstractUpgrade> _currentUpgrade;
    Ref<Button> _upgradeButton;
    Ref<Text> _costText;
    bool _useAd = false;
    Ref<Image> _buttonImage;
    Ref<Image> _currencyImage;
    SpritePtr _moneyIcon;
    SpritePtr _adsIcon;
    Color _buyColor = Color::White();
    Color _adsColor = Color::White();
    Color _noColor = Color::White();
    Event<> OnBuyEvent;
    Event<> OnNoMoneyEvent;

    void TryBuyUpgrade();
    void UpdateInfo();

private:
    void OnEnable() override { UpdateInfo(); }
    void Start() override;
    void OnDestroy() override;
    Routine RefreshAfterLayout();
    void BuyLook();
    void NoMoneyLook();
    void BoughtByAd();

    bool _isAdUsed = false;
    ListenerHandle _onMoney;
};
