// What the UI shows this frame, back to front, in screen pixels with final colours (graphic
// colour times selectable tint times canvas group alpha), for the front end to paint.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"

class Engine;
class Image;
class Text;

struct UiDrawItem {
    enum class Kind { Image, Text };
    Kind kind;
    const Image* image;  // when kind is Image
    const Text* text;    // when kind is Text
    Rect screenRect;
    Rect clip;
    Color color;
    float scale;  // screen pixels per reference pixel (font sizes are in reference pixels)
};

class UiDrawList {
public:
    // Skips fully transparent items and those clipped away entirely.
    static std::vector<UiDrawItem> Collect(Engine& engine);
};
