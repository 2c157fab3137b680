/*
 * Turns one painted frame into a PNG file, reporting a GameError or a failed write through `error`
 * and a false result.
 */
#include "frontend/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "frontend/OffscreenCanvas.h"
#include "frontend/SdlLibrary.h"
#include "platform/core/GameError.h"

bool Screenshot::Save(Engine& engine, Services& services, const std::filesystem::path& file,
                      std::string& error) {
    try {
        // Declared before the canvas so that it is destroyed after it: the canvas needs SDL
        // running until its end.
        SdlLibrary sdl(SdlLibrary::Video::Offscreen);
        OffscreenCanvas canvas(engine, services);
        canvas.Paint();
        if (IMG_SavePNG(&canvas.Picture(), file.string().c_str()) == 0) return true;
        error = file.string() + ": cannot write the PNG: " + IMG_GetError();
        return false;
    } catch (const GameError& e) {
        error = e.what();
        return false;
    }
}
