// The buy button of an upgrade panel. It shows the upgrade's text and price in one of three
// looks: buy for money, buy by watching a rewarded ad (money short and ads allowed), or "max"
// (nothing to buy). The look is refreshed at every money change and after a purchase.
#pragma once

#include "ads/SdkSubscriptions.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"

class AbstractUpgrade;
class Button;
class Image;
class Text;

class UpgradeDisplayer final : public Component {
public:
    static constexpr const char* c_adCostText = "AD";
    static constexpr const char* c_maxCostText = "max";

    // Set in the scene.
    Ref<AbstractUpgrade> _currentUpgrade;
    Ref<Button> _upgradeButton;
    Ref<Text> _valueText;
    Ref<Text> _costText;
    bool _useAd = false;
    Ref<Image> _buttonImage;
    Ref<Image> _currencyImage;
    SpritePtr _moneyIcon;
    SpritePtr _adsIcon;
    Color _buyColor = Color::White();
    Color _adsColor = Color::White();

    // The button's click.
    void TryBuyUpgrade();
    void UpdateInfo();

    bool IsAdUsed() const { return _isAdUsed; }

private:
    void Start() override;
    void OnDestroy() override;
    void BoughtByAd();
    void MoneyLook();
    void AdLook();
    void MaxLook();
    void AdCheck();
    void ListenToAds();

    bool _isAdUsed = false;
    ListenerHandle _onMoney;
    DrovaneGames::DrovaneAds::SdkSubscriptions _adListeners;
};
