// The tutorials' designer values, read from the "Data/shell" data asset: each step tutorial's
// level, key and arrow bounds, the first battle's arrow run and the level of the attack hint.
#pragma once

#include <string>
#include <vector>

#include "platform/core/AnimationCurve.h"

struct TutorialSettings {
    struct StepTutorial {
        std::string Name;
        int ShowOnLevel = 0;
        std::string Key;
        float MaxOffsetX = 0, MaxOffsetY = 0;
    };
    std::vector<StepTutorial> Tutorials;
    float TutorialArrowTimer = 0;
    AnimationCurve TutorialArrowCurve;
    int TapTutorialLevel = 0;

    // The step tutorial of that name; GameError when the asset has none.
    const StepTutorial& Tutorial(const std::string& name) const;

    // GameError when the asset or one of its values is missing.
    static TutorialSettings Load();
};
