// The game's fonts by pixel size and weight. The regular and bold faces are looked up in the
// usual font folders of the machine; a missing bold face falls back to the regular one, and with
// no font at all texts are not drawn (one logged error) while the rest of the frame is.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <utility>

typedef struct _TTF_Font TTF_Font;

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when no font file was found or the size is not positive.
    TTF_Font* Get(int pixelSize, bool bold);
    bool HasFont() const { return _regular.has_value(); }

    // The first existing file among the usual places of the face; nothing when there is none.
    static std::optional<std::filesystem::path> Locate(bool bold);

private:
    std::optional<std::filesystem::path> _regular, _bold;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
};
