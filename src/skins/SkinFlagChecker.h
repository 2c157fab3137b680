// Keeps the skin menu's start button unusable while the worn flag is locked, and shows the
// flag's rewarded-ad buy button instead of the skin buy button then.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class FlagContainer;
class MenuSkinChoose;
class SceneObject;

class SkinFlagChecker final : public Component {
public:
    // Set in the scene.
    Ref<MenuSkinChoose> _menuSkin;
    Ref<FlagContainer> _flagContainer;
    Ref<SceneObject> _skinBuyButton;
    Ref<SceneObject> _flagBuyButton;
    Ref<Button> _startButton;

    // Shows the buttons that fit the worn flag.
    void CheckFlag();

private:
    void Start() override;
};
