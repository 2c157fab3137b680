/*
 * Turns styled runs into pieces of text with a place in a box. Tokenize cuts the runs into words,
 * spaces and breaks, a Layouter measures those at one font factor and packs them into lines, and
 * Place gives the lines' pieces their positions. For best fit, Lay packs the same tokens again
 * with a smaller factor until Fits agrees or the size gets too small. Tokens point into the
 * caller's runs, so the runs must stay in place until the layout is done.
 */
#include "frontend/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int c_smallestFitSize = 6;

// A word, a run of spaces or a line break, in the style of the run it came from.
struct Token {
    enum class Kind { Word, Space, Break } kind;
    std::string text;
    // Not owned: points into the vector given to Tokenize.
    const TextRun* run;
};

// "a  b" with a line break after it gives a word, one space token holding both spaces, a word and
// a break. Tokens end with their run, so a word whose colour changes halfway is two tokens, and a
// line may wrap between them.
std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (const TextRun& run : runs) {
        size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            if (c == '\n') {
                tokens.push_back({Token::Kind::Break, "", &run});
                ++i;
                continue;
            }
            const bool space = c == ' ' || c == '\t';
            size_t j = i;
            // Character i matches its own kind, so j always ends past i and the outer loop moves
            // on.
            while (j < run.text.size() && run.text[j] != '\n' &&
                   ((run.text[j] == ' ' || run.text[j] == '\t') == space))
                ++j;
            tokens.push_back(
                {space ? Token::Kind::Space : Token::Kind::Word, run.text.substr(i, j - i), &run});
            i = j;
        }
    }
    return tokens;
}

struct Line {
    std::vector<TextPiece> pieces;
    float width = 0;
    float height = 0;
};

// One packing pass at one font factor. It keeps references to the tokens, style and measure, so it
// must not outlive them.
class Layouter {
public:
    Layouter(const std::vector<Token>& tokens, Vector2 box, const TextLayoutStyle& style,
             const TextLayout::Measure& measure, float factor)
        : _tokens(tokens), _box(box), _style(style), _measure(measure), _factor(factor) {}

    std::vector<Line> Lines() {
        // Add and Append work on the last line, so there has to be one from the start. Empty text
        // therefore gives one empty line, not none.
        _lines.assign(1, Line{});
        for (const Token& token : _tokens) Add(token);
        for (Line& line : _lines) Finish(line);
        return std::move(_lines);
    }

private:
    // A run without a size of its own takes the style's. Size 40 at factor 0.81 is 32.4, rounded
    // to 32; the floor of 1 keeps tiny text from reaching size 0.
    int SizeOf(const TextRun& run) const {
        const int base = run.size > 0 ? run.size : _style.fontSize;
        return std::max(1, int(std::lround(float(base) * _factor)));
    }

    void Add(const Token& token) {
        if (token.kind == Token::Kind::Break) {
            // The break counts towards the height of the line it ends, so a blank line is as tall
            // as the run its break came from.
            _lines.back().height = std::max(_lines.back().height, LineHeight(*token.run));
            _lines.emplace_back();
            return;
        }
        const int size = SizeOf(*token.run);
        const float width = _measure(token.text, size, token.run->bold);
        Line* line = &_lines.back();
        // Only words wrap. In a box 100 wide, a line at 80 sends a word of 30 to the next line. An
        // empty line takes any word, so one wider than the box stands alone and sticks out instead
        // of wrapping forever.
        if (token.kind == Token::Kind::Word && _style.wrap && !line->pieces.empty() &&
            line->width + width > _box.x) {
            _lines.emplace_back();
            line = &_lines.back();
        }
        // Spaces that would start a wrapped line are dropped.
        if (token.kind == Token::Kind::Space && line->pieces.empty() && _lines.size() > 1 &&
            _style.wrap)
            return;
        Append(*line, token, size, width);
    }

    void Append(Line& line, const Token& token, int size, float width) {
        const TextRun& run = *token.run;
        TextPiece* last = line.pieces.empty() ? nullptr : &line.pieces.back();
        // Neighbours of the same style become one piece. The joined text is measured anew, as its
        // width can differ from the sum of its parts.
        if (last && last->color == run.color && last->bold == run.bold &&
            last->italic == run.italic && last->size == size) {
            last->text += token.text;
            last->width = _measure(last->text, size, run.bold);
        } else {
            line.pieces.push_back({token.text, run.color, run.bold, run.italic, size, {}, width});
        }
        line.height = std::max(line.height, LineHeight(run));
        // Summed afresh because a merge changes the width of a piece already counted.
        line.width = 0;
        for (const TextPiece& p : line.pieces) line.width += p.width;
    }

    float LineHeight(const TextRun& run) const { return float(SizeOf(run)) * _style.lineSpacing; }

    // Trailing spaces take no room at the line's end.
    void Finish(Line& line) {
        // Pieces of nothing but spaces are removed from the end until one with visible text is
        // found; that one is trimmed and measured again, so right and centre alignment go by the
        // visible text.
        while (!line.pieces.empty()) {
            TextPiece& last = line.pieces.back();
            const auto end = last.text.find_last_not_of(" \t");
            if (end == std::string::npos) {
                line.pieces.pop_back();
                continue;
            }
            last.text.erase(end + 1);
            last.width = _measure(last.text, last.size, last.bold);
            break;
        }
        line.width = 0;
        for (const TextPiece& p : line.pieces) line.width += p.width;
        // No token gave this line a height, as with empty text or after a closing break. It gets
        // the style's own line height so that it still takes up room.
        if (line.height == 0) line.height = float(_style.fontSize) * _factor * _style.lineSpacing;
    }

    const std::vector<Token>& _tokens;
    Vector2 _box;
    const TextLayoutStyle& _style;
    const TextLayout::Measure& _measure;
    float _factor;
    std::vector<Line> _lines;
};

// Widths are checked even with wrap on, since a single word can be wider than the box.
bool Fits(const std::vector<Line>& lines, Vector2 box) {
    float height = 0;
    for (const Line& line : lines) {
        if (line.width > box.x) return false;
        height += line.height;
    }
    return height <= box.y;
}

// Text 40 high in a box 100 high, with an anchor y of 0.5, starts at y = 60 * 0.5 = 30. Text
// larger than the box makes the start negative and spills over on the side away from the anchor,
// or on both when centred.
std::vector<TextPiece> Place(std::vector<Line> lines, Vector2 box, const TextLayoutStyle& style) {
    float total = 0;
    for (const Line& line : lines) total += line.height;
    // Anchor y runs bottom to top; pieces are placed from the top down.
    float y = (box.y - total) * (1.f - TextAnchorPoint::Y(style.alignment));
    std::vector<TextPiece> pieces;
    for (Line& line : lines) {
        float x = (box.x - line.width) * TextAnchorPoint::X(style.alignment);
        for (TextPiece& piece : line.pieces) {
            const float pieceHeight = float(piece.size) * style.lineSpacing;
            piece.position = {x, y + (line.height - pieceHeight)};
            x += piece.width;
            pieces.push_back(std::move(piece));
        }
        y += line.height;
    }
    return pieces;
}
}  // namespace

std::vector<TextPiece> TextLayout::Lay(const std::vector<TextRun>& runs, Vector2 boxSize,
                                       const TextLayoutStyle& style, const Measure& measure) {
    const std::vector<Token> tokens = Tokenize(runs);
    float factor = 1;
    std::vector<Line> lines = Layouter(tokens, boxSize, style, measure, factor).Lines();
    // Best fit shrinks a step at a time until the text fits or reaches the smallest size.
    while (style.bestFit && !Fits(lines, boxSize) &&
           float(style.fontSize) * factor > float(c_smallestFitSize)) {
        // The size is tested before each step, so the last one can fall just below the limit: 10
        // goes to 9, 8.1, 7.29, 6.56 and stops at 5.9, which SizeOf rounds to 6.
        factor *= 0.9f;
        lines = Layouter(tokens, boxSize, style, measure, factor).Lines();
    }
    return Place(std::move(lines), boxSize, style);
}
