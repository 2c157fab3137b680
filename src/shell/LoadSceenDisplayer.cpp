/*
 * Takes the progress once per refresh, so the text and the bar show the same value.
 */
#include "shell/LoadSceenDisplayer.h"

#include <cmath>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/FancyLoad.h"

std::string LoadSceenDisplayer::Percent(float fraction) {
    // Rounds to the nearest whole number, so 0.996 already reads "100%".
    return std::to_string(std::lround(double(fraction) * 100)) + "%";
}

void LoadSceenDisplayer::LateUpdate() {
    const float progress = _progress ? _progress() : FancyLoad::LoadProcent();
    if (_text) _text->SetText(Percent(progress));
    // Leaves out the slider's change notification, since this is not the player's input.
    if (_slider) _slider->SetValueWithoutNotify(progress);
}
