// The keys that switch the window between its own size and the whole desktop: F11, or Enter
// (either one) with Alt held.
#pragma once

#include <SDL.h>

inline bool IsFullscreenKey(const SDL_Keysym& key) {
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}
