// A label. With richText on, <color=…>, <b>, <i> and <size=…> tags are parsed into runs;
// PlainText is what a player reads (tags removed).
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextAnchor.h"

class Text final : public Graphic {
public:
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // wrap at the rectangle's width; off = one line per line break
    bool richText = true;
    bool bestFit = false;  // shrink the font until the text fits (front end)

    Text() { raycastTarget = false; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    std::string PlainText() const;
    std::vector<TextRun> Runs() const;

private:
    std::string _text;
};
