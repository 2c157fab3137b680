/*
 * Finds the font files once, on construction, and opens them on demand. The first request for a
 * size and weight opens a font, and later ones get the same pointer from the map. The cache owns
 * the fonts and closes them when destroyed, so callers must not close them.
 */
#include "frontend/FontCache.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include <SDL_ttf.h>

#include "platform/core/Log.h"

namespace {
constexpr int c_largestSize = 512;

// The folders fonts are installed to on the desktops the game runs on, most usual first.
std::vector<std::filesystem::path> FontFolders() {
    std::vector<std::filesystem::path> folders{
        "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/dejavu", "/usr/share/fonts/TTF",
        "/usr/share/fonts/truetype",        "/usr/local/share/fonts",  "/usr/share/fonts",
    };
    if (const char* home = std::getenv("HOME")) {
        folders.push_back(std::filesystem::path(home) / ".local/share/fonts");
        folders.push_back(std::filesystem::path(home) / ".fonts");
    }
    return folders;
}
}  // namespace

FontCache::FontCache() : _regular(Locate(false)), _bold(Locate(true)) {
    if (!_regular) Log::Error("No font found (DejaVuSans.ttf): texts are not drawn");
    // After this a bold path exists whenever a regular one does, which lets Get dereference it
    // after checking only the regular.
    if (!_bold) _bold = _regular;
}

FontCache::~FontCache() {
    for (auto& [key, font] : _fonts)
        if (font) TTF_CloseFont(font);
}

std::optional<std::filesystem::path> FontCache::Locate(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code ignored;
    for (const auto& folder : FontFolders())
        if (std::filesystem::is_regular_file(folder / file, ignored)) return folder / file;
    return std::nullopt;
}

TTF_Font* FontCache::Get(int pixelSize, bool bold) {
    if (!_regular || pixelSize <= 0) return nullptr;
    const int size = std::min(pixelSize, c_largestSize);
    const auto key = std::make_pair(size, bold);
    if (auto found = _fonts.find(key); found != _fonts.end()) return found->second;
    TTF_Font* font = TTF_OpenFont((bold ? *_bold : *_regular).string().c_str(), size);
    if (!font) Log::Error(std::string("Cannot open the font: ") + TTF_GetError());
    // A failed open is stored as null too, so it is logged once per size and weight and not
    // retried on later requests.
    _fonts[key] = font;
    return font;
}
