// A map button that takes no tap while a step tutorial shows its panel: the steps follow the
// player's touches, and a window opened over them (the settings) would let those touches run the
// steps underneath, which open panels above the window and leave it with no way back.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class TutorialComp;

class LockedDuringTutorials final : public Component {
public:
    // Set in the scene: the tutorials that lock the button on this object.
    std::vector<Ref<TutorialComp>> _tutorials;

private:
    void Update() override;
    bool AnyTutorialShown() const;
};
