// A yes/no map event whose yes costs money or a rewarded ad. Either way the window closes before
// the yes takes effect, so the next queued window has already been prepared by then.
#pragma once

#include <string>

#include "events/MapYesNoEvent.h"
#include "platform/core/Ref.h"

class SceneObject;
class Text;

class MoneyCostEvent : public MapYesNoEvent {
public:
    // Set in the scene: the price of yes (the sum paid to the player for a sale), the two pay
    // buttons and the price label.
    int _cost = 0;
    Ref<SceneObject> _moneyButton;
    Ref<SceneObject> _adButton;
    Ref<Text> _unlockByMoneyCostText;

    // Shows the window with the money button usable only when the player can pay.
    bool TryOpen() override;
    void OnNo() override;
    void OnYes() override;
    void OnYesAD() override;
    bool YesCondition() override;

    // The rewarded-ad placement of the event.
    virtual std::string PlacementName() const = 0;
    // What yes does, once paid.
    virtual void YesAction() {}
};
