/*
 * Parses tagged text in three passes. Tokenize cuts the source into plain pieces and well-formed
 * tags, Pair marks the tags that match, and Parse walks the tokens with a stack of styles, adding
 * text to runs in the style on top. Each token keeps its source text, so a tag left without a
 * partner can still be shown as written. Plain runs the same passes and keeps just the text, so
 * both agree on what counts as a tag.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>

namespace {

struct NamedColorEntry {
    const char* name;
    const char* hex;
};
constexpr NamedColorEntry c_namedColors[] = {
    {"aqua", "#00ffff"},    {"black", "#000000"},     {"blue", "#0000ff"},
    {"brown", "#a52a2a"},   {"cyan", "#00ffff"},      {"darkblue", "#0000a0"},
    {"fuchsia", "#ff00ff"}, {"green", "#008000"},     {"grey", "#808080"},
    {"gray", "#808080"},    {"lightblue", "#add8e6"}, {"lime", "#00ff00"},
    {"magenta", "#ff00ff"}, {"maroon", "#800000"},    {"navy", "#000080"},
    {"olive", "#808000"},   {"orange", "#ffa500"},    {"purple", "#800080"},
    {"red", "#ff0000"},     {"silver", "#c0c0c0"},    {"teal", "#008080"},
    {"white", "#ffffff"},   {"yellow", "#ffff00"},
};

bool IsHexColor(const std::string& s) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    // The cast matters: isxdigit is undefined for negative values, which a plain char can hold for
    // non-ASCII bytes.
    for (size_t i = 1; i < s.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
    return true;
}

// Strips one pair of matching quotes. The length check keeps a lone quote from counting as both
// ends.
std::string Unquoted(std::string value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// One piece of the source: plain text, or a tag that may or may not pair up with another.
struct Token {
    std::string raw;
    std::string tag;  // "color", "b", "i", "size"; empty for plain text
    bool closing = false;
    std::string value;
    bool paired = false;
};

// A tag the parser knows, with a valid value, or nothing (then its text is shown as written).
std::optional<Token> ParseTag(const std::string& raw) {
    std::string body = raw.substr(1, raw.size() - 2);
    Token t;
    t.raw = raw;
    if (!body.empty() && body[0] == '/') {
        t.closing = true;
        body.erase(0, 1);
    }
    const size_t eq = body.find('=');
    t.tag = body.substr(0, eq);
    if (eq != std::string::npos) t.value = Unquoted(body.substr(eq + 1));
    if (t.closing) {
        if (eq != std::string::npos) return std::nullopt;
        if (t.tag == "color" || t.tag == "b" || t.tag == "i" || t.tag == "size") return t;
        return std::nullopt;
    }
    // The colour is looked up here just to validate the name; Opened looks it up again when the
    // style is built.
    Color ignored;
    if (t.tag == "color" && RichText::NamedColor(t.value, ignored)) return t;
    if ((t.tag == "b" || t.tag == "i") && eq == std::string::npos) return t;
    // At most four digits, so the later atoi sees 9999 at the highest and cannot overflow.
    if (t.tag == "size" && !t.value.empty() && t.value.size() < 5 &&
        t.value.find_first_not_of("0123456789") == std::string::npos)
        return t;
    return std::nullopt;
}

void AppendPlain(std::vector<Token>& tokens, const std::string& text) {
    if (text.empty()) return;
    // Joins neighbouring plain pieces, so "a < b" ends up as one token although it is cut at the
    // '<'.
    if (!tokens.empty() && tokens.back().tag.empty())
        tokens.back().raw += text;
    else
        tokens.emplace_back().raw = text;
}

std::vector<Token> Tokenize(const std::string& text) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        // With no '<' left, open is npos and the count is larger than the rest of the text; substr
        // then stops at the end.
        AppendPlain(tokens, text.substr(i, open - i));
        if (open == std::string::npos) break;
        const size_t close = text.find('>', open);
        const size_t nextOpen = text.find('<', open + 1);
        // A '<' with another '<' before the next '>' is literal: in "a<<b>x</b>" the first stays
        // text and "<b>" is still read as a tag.
        if (close == std::string::npos || nextOpen < close) {
            AppendPlain(tokens, "<");
            i = open + 1;
            continue;
        }
        const std::string raw = text.substr(open, close - open + 1);
        if (auto tag = ParseTag(raw))
            tokens.push_back(*tag);
        else
            AppendPlain(tokens, raw);
        i = close + 1;
    }
    return tokens;
}

// Marks the opening and closing tags that match, innermost first.
void Pair(std::vector<Token>& tokens) {
    // Indices of opening tags still waiting for a partner. A closing tag is compared with the last
    // one only: in "<b><i>x</b></i>" the "</b>" meets "i" and stays text, "</i>" pairs, and "<b>"
    // remains unpaired. Paired tags therefore nest properly, which Parse relies on.
    std::vector<size_t> open;
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.tag.empty()) continue;
        if (!t.closing) {
            open.push_back(i);
        } else if (!open.empty() && tokens[open.back()].tag == t.tag) {
            tokens[open.back()].paired = t.paired = true;
            open.pop_back();
        }
    }
}

struct Style {
    Color color;
    bool bold = false, italic = false;
    int size = 0;
    bool operator==(const Style&) const = default;
};

// Extends the last run when the style is unchanged, so "a<b></b>b" yields the single run "ab".
void Append(std::vector<TextRun>& runs, const std::string& text, const Style& s) {
    if (text.empty()) return;
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (last.color == s.color && last.bold == s.bold && last.italic == s.italic &&
            last.size == s.size) {
            last.text += text;
            return;
        }
    }
    runs.push_back({text, s.color, s.bold, s.italic, s.size});
}

// Starts from the surrounding style and changes one attribute, so bold inside a colour keeps the
// colour.
Style Opened(const Style& outer, const Token& t) {
    Style s = outer;
    if (t.tag == "color") RichText::NamedColor(t.value, s.color);
    if (t.tag == "b") s.bold = true;
    if (t.tag == "i") s.italic = true;
    if (t.tag == "size") s.size = std::atoi(t.value.c_str());
    return s;
}

}  // namespace

// Names match case-sensitively, while hex digits may be of either case. On false, out is left
// untouched.
bool RichText::NamedColor(const std::string& name, Color& out) {
    if (IsHexColor(name)) {
        out = Color::FromHex(name.c_str());
        return true;
    }
    for (const auto& entry : c_namedColors)
        if (name == entry.name) {
            out = Color::FromHex(entry.hex);
            return true;
        }
    return false;
}

std::vector<TextRun> RichText::Parse(const std::string& text, Color baseColor, int baseSize) {
    std::vector<Token> tokens = Tokenize(text);
    Pair(tokens);
    // The base style stays at the bottom: only paired closing tags pop, and each has pushed a
    // style before, so back() is valid throughout.
    std::vector<Style> styles{{baseColor, false, false, baseSize}};
    std::vector<TextRun> runs;
    for (const Token& t : tokens) {
        if (!t.paired)
            Append(runs, t.raw, styles.back());
        else if (t.closing)
            styles.pop_back();
        else
            styles.push_back(Opened(styles.back(), t));
    }
    return runs;
}

std::string RichText::Plain(const std::string& text) {
    std::string plain;
    // Colour and size are fillers, since only the text is kept: "<b>Hi</b> <x>" gives "Hi <x>".
    for (const TextRun& run : Parse(text, Color::White(), 0)) plain += run.text;
    return plain;
}
