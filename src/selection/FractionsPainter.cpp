/*
 * Recolours and reorders a fraction's provinces, together with the draw order of its ball. The
 * painting methods are static and pass each province sprite to ChangeColorSmooth, which runs a
 * fade on the live Instance or sets the colour directly when there is none. Layer and order switch
 * at once, while the colour takes its time.
 */
#include "selection/FractionsPainter.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/render/SortingGroup.h"
#include "platform/render/SpriteRenderer.h"
#include "selection/ChooseRegion.h"
#include "skins/catalogue/SkinPack.h"
#include "worldmap/model/Fraction.h"

namespace {
Color Blend(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
            from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
}
}  // namespace

void FractionsPainter::PaintToActive(const Fraction& fraction, Color color) {
    PaintInto(fraction, color);
    ChangeSortingLayer(fraction, c_activeLayer, c_activeOrder);
}

void FractionsPainter::PaintToInactive(const Fraction& fraction) {
    PaintInto(fraction, Color::White());
    ChangeSortingLayer(fraction, c_inactiveLayer, c_inactiveOrder);
}

void FractionsPainter::PaintIntoSelfColor(const Fraction& fraction) {
    // A fraction without a pack or skin turns white. Unlike the active and inactive variants, this
    // leaves the draw order alone.
    const bool hasFlag = fraction.Pack && fraction.Pack->BodyPackSkin;
    PaintInto(fraction, hasFlag ? fraction.Pack->BodyPackSkin->FractionColor : Color::White());
}

void FractionsPainter::PaintInto(const Fraction& fraction, Color color) {
    for (const ProvincePtr& province : fraction.Provinces)
        if (province && province->ProvinceSprite)
            ChangeColorSmooth(*province->ProvinceSprite, color);
}

void FractionsPainter::ChangeSortingLayer(const Fraction& fraction,
                                          const std::string& sortingLayerName, int sortingOrder) {
    if (const ChooseRegion* ball = fraction.StartSpawnedBall.Get())
        if (SortingGroup* group = ball->BallSortingGroup.Get()) {
            group->SetSortingLayerName(sortingLayerName);
            // One above the provinces keeps the ball visible on its own land: 11 over 10 when
            // active, -4 over -5 when inactive.
            group->sortingOrder = sortingOrder + 1;
        }
    for (const ProvincePtr& province : fraction.Provinces) {
        if (!province || !province->ProvinceSprite) continue;
        province->ProvinceSprite->SetSortingLayerName(sortingLayerName);
        province->ProvinceSprite->sortingOrder = sortingOrder;
    }
}

void FractionsPainter::ChangeColorSmooth(SpriteRenderer& renderer, Color color) {
    if (!Instance) {
        renderer.color = color;
        return;
    }
    // A static method has no component of its own to run a routine, so the live painter runs it.
    Instance->StartRoutine(Instance->ColorFade(&renderer, color));
}

// Checks the time from the second frame on, so even a long first frame shows the start colour.
Routine FractionsPainter::ColorFade(Ref<SpriteRenderer> renderer, Color target) {
    const Color start = renderer->color;
    float elapsed = 0;
    do {
        // The renderer can disappear during the wait, so it is tested again on each pass.
        if (!renderer) co_return;
        const float t = std::clamp(elapsed / c_colorAnimationTime, 0.f, 1.f);
        renderer->color = Blend(start, target, t);
        elapsed += GetTime().deltaTime;
        co_await Wait::Frame();
    } while (elapsed < c_colorAnimationTime);
    // The last step inside the loop falls short of the full time, for example t = 0.95, so the
    // exact colour is set here.
    if (renderer) renderer->color = target;
}
