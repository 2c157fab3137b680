// A shop card that sells one skin piece for money: the piece's pictures, its price, and the buy
// button that unlocks it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

class Button;
class SceneObject;
class SkinElement;
class Text;

class SkinBuyElement final : public Component {
public:
    static constexpr int Cost = 100;

    // Set in the card's template.
    Ref<Image> FlagImage;
    Ref<Image> MouthImage;
    Ref<Image> HatImage;
    Ref<Image> EyeImage;
    Ref<Button> _upgradeButton;
    Ref<Text> _costText;
    Ref<SceneObject> _adObject;
    Ref<SceneObject> _coinObject;
    Ref<SceneObject> _useObject;
    Ref<Button> _button;

    int ID = -1;

    const SkinElement* Skin() const { return _skin; }
    void SetSkin(const SkinElement* skin);
    bool ADStatus() const { return _aDStatus; }
    void SetADStatus(bool value);
    bool CoinStatus() const { return _coinStatus; }
    void SetCoinStatus(bool value);
    bool UseStatus() const { return _useStatus; }
    void SetUseStatus(bool value);
    bool IsPurchased() const { return _isPurchased; }
    void SetIsPurchased(bool value);

    void Init();
    void UpdateInfo();
    // The buy button: with enough money, pays and unlocks the piece.
    void TryBuyUpgrade();

private:
    void OnDestroy() override;
    void UnlockSkin();

    const SkinElement* _skin = nullptr;
    bool _aDStatus = false;
    bool _coinStatus = false;
    bool _useStatus = false;
    bool _isPurchased = false;
    ListenerHandle _moneyListener;
    bool _listening = false;
};
