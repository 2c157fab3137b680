#include "battle/ProgressBar.h"

#include <algorithm>

#include "battle/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"

void ProgressBar::StartProgressBar() {
    if (!_manager) return;
    GenerateSliders();
    _manager->OnFractionChange.AddListener(
        [this](const FractionCountTable& table) { UpdateProgress(table); });
    UpdateProgress(Tamber::Balance::GameManager::FractionCount);
}

// Fill i shows the share of ids -1 .. i - 1, so fill 0 (the neutral share) must lie on top:
// the fills are made from the last to the first, each drawn over the ones made before.
void ProgressBar::GenerateSliders() {
    if (!_firstSlider) return;
    const FractionCountTable& table = Tamber::Balance::GameManager::FractionCount;
    SceneObject* parent = _firstSlider->GetObject().Parent();
    Scene& scene = GetObject().GetScene();
    Sliders.assign(size_t(table.Count()), nullptr);
    for (int i = table.Count() - 1; i >= 0; --i) {
        Image* fill = scene.Instantiate(_sliderTemplate, parent).GetComponent<Image>();
        if (fill) fill->color = Color::White();
        Sliders[size_t(i)] = fill;
    }
    for (const auto& [fraction, count] : table.Entries()) {
        const size_t slider = size_t(fraction + 1);
        if (slider >= Sliders.size() || !Sliders[slider]) continue;
        Color color = _fractionColor(fraction);
        color.a = std::min(1.f, color.a + 1);
        Sliders[slider]->color = color;
    }
    _firstSlider->GetObject().SetActive(false);
}

void ProgressBar::UpdateProgress(const FractionCountTable& fracList) {
    const int total = fracList.Sum();
    int running = 0;
    for (size_t i = 0; i < Sliders.size(); ++i) {
        running += fracList.Get(int(i) - 1);
        if (Sliders[i]) Sliders[i]->SetFillAmount(total > 0 ? float(running) / float(total) : 0);
    }
}
