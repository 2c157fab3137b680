// The loading screen's progress: a whole percentage text and a bar, refreshed after every frame
// from the running scene load, or from what else the scene says the screen waits for.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;
class Slider;

class LoadSceenDisplayer final : public Component {
public:
    // Set in the scene.
    Ref<Text> _text;
    Ref<Slider> _slider;
    // From 0 to 1; the scene load's progress when left unset.
    std::function<float()> _progress;

    // 0.5 reads "50%".
    static std::string Percent(float fraction);

private:
    void LateUpdate() override;
};
