/*
 * Sorts SDL events by type in Feed and passes them to Input as pointer moves, buttons, wheel
 * steps, touches, keys or text. Mouse positions go through ToScreen, while finger positions arrive
 * as shares of the touch surface and are scaled in Feed itself. Both flip y, because SDL counts it
 * down from the top. Keys are translated by MapKey, which looks up all but letters and digits in
 * SpecialKeys. The window must already have a renderer, since the pixel size is read from it.
 */
#include "frontend/SdlInputFeeder.h"

#include <algorithm>
#include <map>

#include <SDL.h>

#include "platform/input/Input.h"

namespace {
// Wheel steps per unit of change of the two fingers' distance (as a share of the pad's size).
constexpr float c_pinchToWheel = 20;

bool IsTouchScreen(SDL_TouchID device) {
    return SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT;
}

// The engine's button number, or -1 for a button it is not told about, such as a side button; Feed
// drops those.
int ButtonIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

// Built on the first call and kept from then on. Both Enter keys share one KeyCode, so the game
// cannot tell them apart.
const std::map<int, KeyCode>& SpecialKeys() {
    static const std::map<int, KeyCode> keys{
        {SDLK_F1, KeyCode::F1},
        {SDLK_F2, KeyCode::F2},
        {SDLK_F3, KeyCode::F3},
        {SDLK_F4, KeyCode::F4},
        {SDLK_F5, KeyCode::F5},
        {SDLK_F6, KeyCode::F6},
        {SDLK_F7, KeyCode::F7},
        {SDLK_F8, KeyCode::F8},
        {SDLK_F9, KeyCode::F9},
        {SDLK_F10, KeyCode::F10},
        {SDLK_F11, KeyCode::F11},
        {SDLK_F12, KeyCode::F12},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_TAB, KeyCode::Tab},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_BACKQUOTE, KeyCode::BackQuote},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_HOME, KeyCode::Home},
        {SDLK_END, KeyCode::End},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RSHIFT, KeyCode::RightShift},
        {SDLK_LCTRL, KeyCode::LeftControl},
        {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LALT, KeyCode::LeftAlt},
        {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_MINUS, KeyCode::Minus},
        {SDLK_EQUALS, KeyCode::Equals},
        {SDLK_COMMA, KeyCode::Comma},
        {SDLK_PERIOD, KeyCode::Period},
        {SDLK_SLASH, KeyCode::Slash},
    };
    return keys;
}
}  // namespace

// Letters and digits are mapped by their distance from the first one, so SDLK_c becomes A + 2;
// this relies on KeyCode keeping A to Z and Alpha0 to Alpha9 in unbroken order. A key found
// nowhere gives KeyCode::None.
KeyCode SdlInputFeeder::MapKey(int sdlKeycode) {
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z)
        return KeyCode(int(KeyCode::A) + (sdlKeycode - SDLK_a));
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9)
        return KeyCode(int(KeyCode::Alpha0) + (sdlKeycode - SDLK_0));
    const auto found = SpecialKeys().find(sdlKeycode);
    return found == SpecialKeys().end() ? KeyCode::None : found->second;
}

// Window points and pixels differ on high-density displays: with an 800x600 window drawn at
// 1600x1200, the point (100, 50) becomes (200, 1200 - 100 = 1100). The max with 1 avoids dividing
// by zero.
void SdlInputFeeder::ToScreen(int windowX, int windowY, float& x, float& y) const {
    int windowW = 1, windowH = 1, pixelW = 1, pixelH = 1;
    SDL_GetWindowSize(&_window, &windowW, &windowH);
    SDL_GetRendererOutputSize(SDL_GetRenderer(&_window), &pixelW, &pixelH);
    x = float(windowX) * float(pixelW) / float(std::max(1, windowW));
    y = float(pixelH) - float(windowY) * float(pixelH) / float(std::max(1, windowH));
}

// True means the event was recognised as input, even when it is then dropped, as a repeated key or
// an unmapped button is.
bool SdlInputFeeder::Feed(const SDL_Event& e) {
    float x = 0, y = 0;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            // Fingers come as touch events; SDL's mouse copies of them would press twice.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            ToScreen(e.motion.x, e.motion.y, x, y);
            _input.FeedMouseMove(x, y);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;
            const int button = ButtonIndex(e.button.button);
            if (button < 0) return true;
            ToScreen(e.button.x, e.button.y, x, y);
            // The pointer is moved before the button changes, so the click counts at the event's
            // own position and not at the last motion's.
            _input.FeedMouseMove(x, y);
            _input.FeedMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
            return true;
        }
        case SDL_MOUSEWHEEL:
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            // A flipped device (natural scrolling) reports the opposite sign, which is turned back
            // here.
            _input.FeedWheel(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.preciseY
                                                                         : e.wheel.preciseY);
            return true;
        case SDL_MULTIGESTURE:
            // A touch-pad pinch zooms as the wheel does; on a touch screen the fingers
            // themselves reach the game, which reads their pinch.
            if (IsTouchScreen(e.mgesture.touchId)) return true;
            // dDist is positive as the fingers spread, so spreading by 0.1 feeds -0.1 * 20 = -2
            // wheel steps.
            _input.FeedWheel(-e.mgesture.dDist * c_pinchToWheel);
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // A touch pad's fingers lie on the pad, not the screen; it moves the pointer.
            if (!IsTouchScreen(e.tfinger.touchId)) return true;
            // Touch positions run from 0 to 1, so the output size alone scales them: y 0.25 on
            // 1200 pixels becomes 0.75 * 1200 = 900 from the bottom.
            int pixelW = 1, pixelH = 1;
            SDL_GetRendererOutputSize(SDL_GetRenderer(&_window), &pixelW, &pixelH);
            const TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                                     : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                              : TouchPhase::Moved;
            _input.FeedTouch(int(e.tfinger.fingerId), phase, e.tfinger.x * float(pixelW),
                             (1 - e.tfinger.y) * float(pixelH));
            return true;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key feeds one press and one release; repeated characters still arrive through
            // SDL_TEXTINPUT.
            if (e.key.repeat) return true;
            const KeyCode key = MapKey(e.key.keysym.sym);
            if (key != KeyCode::None) _input.FeedKey(key, e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            _input.FeedText(e.text.text);
            return true;
        default:
            return false;
    }
}
