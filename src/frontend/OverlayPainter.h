// What the window draws over the game: the stand-in ad's full-screen "advertisement" card with
// its countdown and close button, the notification toast, the stores' warning and the debug
// console line.
#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/render/Rect.h"

class ConsoleLine;
class DebugConsole;
class IAdMediation;
class TextPainter;
class ToastQueue;
struct SDL_Renderer;

class OverlayPainter {
public:
    OverlayPainter(SDL_Renderer& renderer, TextPainter& text) : _renderer(renderer), _text(text) {}

    void PaintAd(const IAdMediation& ads, int width, int height);
    void PaintToast(const ToastQueue& toasts, int width, int height);
    // A toast near the bottom that stays while the game's progress is not being saved.
    void PaintStoreProblem(const std::string& problem, int width, int height);
    void PaintConsole(const ConsoleLine& line, const DebugConsole& console, int width, int height);

    // The ad card's close button in window pixels (top left origin).
    static Rect AdCloseButton(int width, int height);

private:
    void Fill(const Rect& rect, Color color);

    SDL_Renderer& _renderer;
    TextPainter& _text;
};
