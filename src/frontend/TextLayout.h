// Lays a label's rich-text runs out in its rectangle: words wrapped at the width (or one line per
// line break), lines aligned by the text anchor, the font shrunk for best fit. Measuring is
// passed in, so the layout is the same for any font library.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

struct TextLayoutStyle {
    int fontSize = 40;  // pixels, for runs without their own size
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    bool bestFit = false;
    float lineSpacing = 1.15f;  // line height over font size
};

// One piece of a run on one line, placed in pixels from the rectangle's top left (y down).
struct TextPiece {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;
    Vector2 position;
    float width = 0;
};

class TextLayout {
public:
    // Width in pixels of `text` in this font style.
    using Measure = std::function<float(const std::string& text, int size, bool bold)>;

    static std::vector<TextPiece> Lay(const std::vector<TextRun>& runs, Vector2 boxSize,
                                      const TextLayoutStyle& style, const Measure& measure);
};
