/*
 * Draws the overlays as filled rectangles with text laid over them, straight onto the renderer.
 * Each Paint method first asks its source whether there is anything to show and returns without
 * drawing if not. Lengths given in reference pixels go through Scale, while the ad card and the
 * widths of the toast boxes are shares of the window. Drawing happens in call order, so a
 * background has to be filled before its writing.
 */
#include "frontend/OverlayPainter.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "frontend/ConsoleLine.h"
#include "frontend/SdlMesh.h"
#include "frontend/TextPainter.h"
#include "frontend/ToastQueue.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/IAdMediation.h"

namespace {
// The overlays are laid out on the 1080x1920 reference screen and scaled to the window.
constexpr float c_referenceWidth = 1080, c_referenceHeight = 1920;
constexpr size_t c_consoleLinesShown = 6;

const Color c_adBackdrop{0.05f, 0.05f, 0.08f, 0.97f};
// The ad card wears the windows' look: a dark panel, light writing, a blue button.
const Color c_adCard{0.16f, 0.19f, 0.25f, 1};
const Color c_adText{0.95f, 0.96f, 0.98f, 1};
const Color c_closeButton{0.2f, 0.46f, 0.82f, 1};
const Color c_toastBackground{0.12f, 0.14f, 0.2f, 0.92f};
const Color c_consoleBackground{0, 0, 0, 0.8f};
const Color c_consoleText{0.75f, 1, 0.75f, 1};

// The smaller ratio wins, so the reference layout fits both ways: a 1920x1080 window gives
// min(1.78, 0.5625) = 0.5625.
float Scale(int width, int height) {
    return std::min(float(width) / c_referenceWidth, float(height) / c_referenceHeight);
}

// Rounds to whole pixels but never below 1, so a tiny window still asks for a real font size: 38
// at scale 0.5625 is 21.4, so 21.
int Size(float referencePixels, float scale) {
    return std::max(1, int(std::lround(referencePixels * scale)));
}

TextLayoutStyle Style(int size, TextAnchor alignment, bool wrap = true) {
    TextLayoutStyle style;
    style.fontSize = size;
    style.alignment = alignment;
    style.wrap = wrap;
    return style;
}

std::vector<TextRun> Plain(const std::string& text, Color color, bool bold = false) {
    return {TextRun{text, color, bold, false, 0}};
}
}  // namespace

// PaintAd draws its button in this same rectangle. At 540x960 the scale is 0.5, so the side is 55,
// the margin 20 and the corner at x 465, y 20.
Rect OverlayPainter::AdCloseButton(int width, int height) {
    const float side = 110 * Scale(width, height), margin = 40 * Scale(width, height);
    return {float(width) - side - margin, margin, side, side};
}

// Sets the colour but not the blend mode: the translucent backgrounds let the game show through
// only while the renderer is in SDL_BLENDMODE_BLEND, which PolygonPainter puts back after its own
// fills.
void OverlayPainter::Fill(const Rect& rect, Color color) {
    SDL_SetRenderDrawColor(&_renderer, SdlMesh::Channel(color.r), SdlMesh::Channel(color.g),
                           SdlMesh::Channel(color.b), SdlMesh::Channel(color.a));
    const SDL_FRect r{rect.x, rect.y, rect.width, rect.height};
    SDL_RenderFillRectF(&_renderer, &r);
}

void OverlayPainter::PaintAd(const IAdMediation& ads, int width, int height) {
    if (!ads.IsShowing()) return;
    const float s = Scale(width, height);
    const float w = float(width), h = float(height);
    Fill({0, 0, w, h}, c_adBackdrop);
    const Rect card{w * 0.1f, h * 0.3f, w * 0.8f, h * 0.4f};
    Fill(card, c_adCard);
    const Rect title{card.x, card.y + card.height * 0.15f, card.width, card.height * 0.35f};
    _text.Draw(Plain("Advertisement", c_adText, true), title,
               Style(Size(80, s), TextAnchor::MiddleCenter));
    // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once the time is up; a negative
    // rest is held at 0.
    const int secondsLeft = int(std::ceil(std::max(0.0, ads.SecondsLeft())));
    const Rect countdown{card.x, card.y + card.height * 0.55f, card.width, card.height * 0.3f};
    _text.Draw(Plain("The game goes on in " + std::to_string(secondsLeft) + " s", c_adText),
               countdown, Style(Size(48, s), TextAnchor::MiddleCenter));
    const Rect close = AdCloseButton(width, height);
    Fill(close, c_closeButton);
    _text.Draw(Plain("X", Color::White(), true), close,
               Style(Size(64, s), TextAnchor::MiddleCenter));
}

void OverlayPainter::PaintToast(const ToastQueue& toasts, int width, int height) {
    const ToastQueue::Toast* toast = toasts.Current();
    if (!toast) return;
    const float s = Scale(width, height);
    const Rect box{float(width) * 0.05f, 60 * s, float(width) * 0.9f, 220 * s};
    Fill(box, c_toastBackground);
    const float pad = 30 * s;
    const Rect title{box.x + pad, box.y + pad, box.width - 2 * pad, 60 * s};
    _text.Draw(Plain(toast->title, Color::White(), true), title,
               Style(Size(44, s), TextAnchor::UpperLeft));
    // Takes what the title leaves of the box: at scale 1 the title spans y 90 to 150 and the box
    // ends at 280, so the text gets 160 to 260.
    const Rect text{title.x, title.yMax() + 10 * s, title.width, box.yMax() - title.yMax() - pad};
    _text.Draw(Plain(toast->text, Color::White()), text, Style(Size(38, s), TextAnchor::UpperLeft));
}

void OverlayPainter::PaintStoreProblem(const std::string& problem, int width, int height) {
    if (problem.empty()) return;
    const float s = Scale(width, height);
    const Rect box{float(width) * 0.05f, float(height) - 420 * s, float(width) * 0.9f, 200 * s};
    Fill(box, c_toastBackground);
    const float pad = 30 * s;
    const Rect title{box.x + pad, box.y + pad, box.width - 2 * pad, 50 * s};
    _text.Draw(Plain("Progress is not being saved", Color::White(), true), title,
               Style(Size(40, s), TextAnchor::UpperLeft));
    const Rect text{title.x, title.yMax() + 10 * s, title.width, box.yMax() - title.yMax() - pad};
    _text.Draw(Plain(problem, Color::White()), text, Style(Size(34, s), TextAnchor::UpperLeft));
}

void OverlayPainter::PaintConsole(const ConsoleLine& line, const DebugConsole& console, int width,
                                  int height) {
    if (!line.IsOpen()) return;
    const float s = Scale(width, height);
    const float lineHeight = 48 * s;
    // One row more than the output lines, for the prompt, plus 10 above and below: 48 * 7 + 20 =
    // 356 at scale 1.
    const float bandHeight = lineHeight * float(c_consoleLinesShown + 1) + 20 * s;
    const Rect band{0, float(height) - bandHeight, float(width), bandHeight};
    Fill(band, c_consoleBackground);
    const auto& output = console.Output();
    // Only the newest lines are shown: with 9 of them the first is index 3. The comparison keeps
    // the unsigned subtraction from wrapping when there are fewer than 6.
    const size_t first =
        output.size() > c_consoleLinesShown ? output.size() - c_consoleLinesShown : 0;
    float y = band.y + 10 * s;
    for (size_t i = first; i < output.size(); ++i, y += lineHeight)
        _text.Draw(Plain(output[i], c_consoleText), {20 * s, y, float(width) - 40 * s, lineHeight},
                   Style(Size(34, s), TextAnchor::MiddleLeft, false));
    // Placed from the band's bottom, so the prompt stays put however few lines stand above it.
    const Rect prompt{20 * s, band.yMax() - lineHeight - 10 * s, float(width) - 40 * s, lineHeight};
    _text.Draw(Plain("> " + line.Text() + "_", Color::White()), prompt,
               Style(Size(36, s), TextAnchor::MiddleLeft, false));
}
