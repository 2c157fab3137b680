#include "frontend/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "frontend/FramePainter.h"
#include "frontend/SdlLibrary.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"

namespace {
bool Paint(Engine& engine, Services& services, SDL_Surface& surface, std::string& error) {
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(&surface);
    if (!renderer) {
        error = std::string("cannot paint offscreen: ") + SDL_GetError();
        return false;
    }
    {
        FramePainter painter(*renderer, engine, services);
        painter.Paint(nullptr, nullptr);
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyRenderer(renderer);
    return true;
}
}  // namespace

bool Screenshot::Save(Engine& engine, Services& services, const std::filesystem::path& file,
                      std::string& error) {
    try {
        SdlLibrary sdl(SdlLibrary::Video::Offscreen);
        const Screen screen = engine.GetScreen();
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, screen.width, screen.height, 32,
                                                              SDL_PIXELFORMAT_RGBA32);
        if (!surface) {
            error = std::string("cannot make the picture: ") + SDL_GetError();
            return false;
        }
        bool ok = Paint(engine, services, *surface, error);
        if (ok && IMG_SavePNG(surface, file.string().c_str()) != 0) {
            error = file.string() + ": cannot write the PNG: " + IMG_GetError();
            ok = false;
        }
        SDL_FreeSurface(surface);
        return ok;
    } catch (const GameError& e) {
        error = e.what();
        return false;
    }
}
