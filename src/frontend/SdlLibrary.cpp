/*
 * Pairs each library start in the constructor with a stop in the destructor, in reverse order, so
 * several SdlLibrary objects can overlap.
 */
#include "frontend/SdlLibrary.h"

#include <cstdlib>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/core/GameError.h"

namespace {
// The libraries stay up while any SdlLibrary lives; the image library stops with the last.
int g_users = 0;

Uint32 SubsystemsFor(SdlLibrary::Video video) {
    return video == SdlLibrary::Video::Window ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : SDL_INIT_EVENTS;
}
}  // namespace

SdlLibrary::SdlLibrary(Video video) : _subsystems(SubsystemsFor(video)) {
    if (SDL_InitSubSystem(_subsystems) != 0)
        throw GameError(std::string("SDL did not start: ") + SDL_GetError());
    if (TTF_Init() != 0) {
        // The destructor does not run when a constructor throws, so the subsystems are stopped
        // here.
        SDL_QuitSubSystem(_subsystems);
        throw GameError(std::string("The font library did not start: ") + TTF_GetError());
    }
    if (g_users++ == 0) IMG_Init(IMG_INIT_PNG);
}

SdlLibrary::~SdlLibrary() {
    TTF_Quit();
    SDL_QuitSubSystem(_subsystems);
    if (--g_users == 0) IMG_Quit();
}

bool SdlLibrary::DisplayAvailable() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // SDL counts starts per subsystem, so this undoes only the probe's own and leaves a video
    // device already in use running.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}
