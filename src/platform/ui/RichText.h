// Rich-text labels: "<color=green>Ready</color>" and friends parsed into runs of plain text
// with a colour, bold, italic and size. Tags that are unknown or unbalanced stay in the text as
// written, so a stray "<" never eats a message.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
    bool italic = false;
    int size = 0;
};

class RichText {
public:
    // Tags: <color=name> or <color=#rrggbb[aa]>, <b>, <i>, <size=n>, each closed by its </tag>.
    static std::vector<TextRun> Parse(const std::string& text, Color baseColor, int baseSize);
    static std::string Plain(const std::string& text);
    // The colour of a tag name ("green", "red", ...) or "#rrggbb[aa]"; false when unknown.
    static bool NamedColor(const std::string& name, Color& out);
};
