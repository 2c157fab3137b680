// A PNG image's structure, read without decoding its pixels: the signature, the IHDR chunk's
// size, and every chunk whole (inside the file, its checksum right) up to IEND. What the atlas
// needs to know of its image before a renderer decodes it.
#pragma once

#include <filesystem>

struct PngFile {
    int width = 0;
    int height = 0;

    // Throws GameError saying what is wrong: unreadable, not a PNG, cut short, or a damaged chunk.
    static PngFile ReadHeader(const std::filesystem::path& file);
};
