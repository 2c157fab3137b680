// Writes the running game's state as JSON: scene, frame and time, every key of both stores with
// its value, the visible UI elements (names, texts, screen rectangles) and the game's own
// sections (StateDump).
#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json_fwd.hpp>

class Engine;

class DumpWriter {
public:
    static nlohmann::json Build(Engine& engine);
    // False with `error` set when the file cannot be written.
    static bool Write(Engine& engine, const std::filesystem::path& file, std::string& error);
};
