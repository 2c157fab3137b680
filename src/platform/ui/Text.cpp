/*
 * Hands out the label's text, parsed by RichText only when richText is on.
 */
#include "platform/ui/Text.h"

std::string Text::PlainText() const {
    return richText ? RichText::Plain(_text) : _text;
}

std::vector<TextRun> Text::Runs() const {
    if (!richText) return {TextRun{_text, color, false, false, fontSize}};
    return RichText::Parse(_text, color, fontSize);
}
