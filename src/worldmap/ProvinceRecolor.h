// A pop-and-recolour animation over a list of province sprites, one after another: each swells a
// little, takes the country's colour with a sound halfway through, and settles back.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class AudioSource;
class SpriteRenderer;

class ProvinceRecolor final : public Component {
public:
    // Set in the scene.
    std::vector<Ref<SpriteRenderer>> sprites;
    Ref<AudioSource> audio;
    std::string clip;
    float waitTime = 0.5f;  // seconds each sprite pops
    float popScale = 0.2f;  // how much a sprite swells at most, per radian of elapsed time
    Color countryColor = Color::White();

private:
    void OnEnable() override;
    Routine RecolorAll();
    Routine Pop(Ref<SpriteRenderer> sprite);
    void Recolor(SpriteRenderer& sprite);
};
