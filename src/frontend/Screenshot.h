// Paints one frame of the game offscreen with SDL's software renderer at the engine's screen size
// and writes it as a PNG; needs no display.
#pragma once

#include <filesystem>
#include <string>

class Engine;
struct Services;

class Screenshot {
public:
    // False with `error` set when the frame cannot be painted or the file written.
    static bool Save(Engine& engine, Services& services, const std::filesystem::path& file,
                     std::string& error);
};
