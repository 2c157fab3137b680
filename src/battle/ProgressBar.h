// The bar of node shares in battle: one overlapping fill per fraction id of the count table,
// neutral first, then the player, then the AI fractions by id.
#pragma once

#include <functional>
#include <vector>

#include "battle/FractionCountTable.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

class Image;

namespace Tamber::Balance {
class GameManager;
}

class ProgressBar final : public Component {
public:
    // Set in the scene: the controller, the fill image shown before the bar is built and the
    // builder that makes one more such fill.
    Ref<Tamber::Balance::GameManager> _manager;
    Ref<Image> _firstSlider;
    ObjectTemplate _sliderTemplate;
    // The body colour of a fraction's skin.
    std::function<Color(int)> _fractionColor = [](int) { return Color::White(); };

    std::vector<Ref<Image>> Sliders;

    void StartProgressBar();
    void UpdateProgress(const FractionCountTable& fracList);

private:
    void GenerateSliders();
};
