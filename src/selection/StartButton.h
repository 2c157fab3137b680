// The selection screen's start button: faded and unclickable until a country is chosen.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Button;
class CanvasGroup;

class StartButton final : public Component {
public:
    static constexpr float c_inactiveAlpha = 0.33f;

    // Set in the scene.
    Ref<Button> _button;
    Ref<CanvasGroup> _canvasGroup;

    void MakeActive();
    void MakeInactive();

private:
    void Awake() override { MakeInactive(); }
};
