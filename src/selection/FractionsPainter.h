// Colours and draw order of the countries on the selection map: the selected country takes its
// flag's colour in front of the dimmed map, the others turn white behind it. Colour changes fade
// over 0.7 s, run by the live painter.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class SpriteRenderer;
struct Fraction;

class FractionsPainter final : public Component {
public:
    static constexpr float c_colorAnimationTime = 0.7f;
    static constexpr const char* c_inactiveLayer = "Default";
    static constexpr int c_inactiveOrder = -5;
    static constexpr const char* c_activeLayer = "MainBall";
    static constexpr int c_activeOrder = 10;

    static inline Ref<FractionsPainter> Instance;

    // In the colour, in front.
    static void PaintToActive(const Fraction& fraction, Color color);
    // White, behind.
    static void PaintToInactive(const Fraction& fraction);
    // In the colour of the fraction's own flag.
    static void PaintIntoSelfColor(const Fraction& fraction);
    static void PaintInto(const Fraction& fraction, Color color);
    // Provinces at `sortingOrder`, the ball just above them.
    static void ChangeSortingLayer(const Fraction& fraction, const std::string& sortingLayerName,
                                   int sortingOrder);
    // Fades the renderer to the colour; at once when no painter is live.
    static void ChangeColorSmooth(SpriteRenderer& renderer, Color color);

private:
    void Awake() override { Instance = this; }
    Routine ColorFade(Ref<SpriteRenderer> renderer, Color target);
};
