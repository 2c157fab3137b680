// The settings screen's "Rate us": it opens the live rate-us window whatever its conditions say,
// and goes away for good once the player has rated.
#pragma once

#include "platform/core/Component.h"

class RateUsSettingsButton final : public Component {
public:
    static constexpr double c_recheckSeconds = 1;

    // Bound to the button's click.
    void Click();

private:
    void Start() override;
    void HideWhenRated();
    Routine RecheckAfterClick();
};
