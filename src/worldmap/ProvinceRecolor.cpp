#include "worldmap/ProvinceRecolor.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/AudioSource.h"
#include "platform/render/SpriteRenderer.h"

void ProvinceRecolor::OnEnable() {
    StartRoutine(RecolorAll());
}

Routine ProvinceRecolor::RecolorAll() {
    // A copy: the list may change while the sprites pop one by one.
    const std::vector<Ref<SpriteRenderer>> queue = sprites;
    for (const Ref<SpriteRenderer>& sprite : queue) {
        if (!sprite) continue;
        co_await Pop(sprite);
        co_await Wait::Frame();
    }
}

// Every sprite is recoloured, at half time or, when the frames come too slowly for that, at the
// end of its pop.
Routine ProvinceRecolor::Pop(Ref<SpriteRenderer> sprite) {
    Transform& transform = sprite->GetTransform();
    const Vector3 scale = transform.LocalScale();
    bool recoloured = false;
    for (float elapsed = 0; elapsed < waitTime && sprite; elapsed += GetTime().deltaTime) {
        transform.SetLocalScale(scale * (1 + popScale * std::sin(elapsed)));
        if (!recoloured && elapsed > waitTime / 2) {
            Recolor(*sprite);
            recoloured = true;
        }
        co_await Wait::Frame();
    }
    if (!sprite) co_return;
    if (!recoloured) Recolor(*sprite);
    transform.SetLocalScale(scale);
}

void ProvinceRecolor::Recolor(SpriteRenderer& sprite) {
    if (audio) audio->PlayOneShot(clip);
    sprite.color = countryColor;
}
