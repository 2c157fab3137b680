// The packed texture of the game's images and the named regions in it, as the asset pipeline
// writes them (Textures/atlas.json beside atlas.png). Makes the Sprite of a name, once.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"

class TextureAtlas {
public:
    // Interface images (frame "ui") are sized in pixels; placed in the world, this many of
    // their pixels make one world unit. (UI widgets ignore it: they fill their rectangle.)
    static constexpr float c_uiPixelsPerUnit = 100;

    // Throws GameError when the file is missing or not an atlas description.
    static TextureAtlas Load(const std::filesystem::path& jsonFile);
    // From the JSON text itself (`image` names the texture the sprites refer to).
    static TextureAtlas Parse(const std::string& jsonText, const std::string& where);

    const std::string& ImageFile() const { return _image; }  // beside the JSON file
    const std::filesystem::path& ImagePath() const { return _imagePath; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    bool Has(const std::string& name) const { return _sprites.count(name) > 0; }
    // Throws GameError "No sprite \"NAME\" in atlas WHERE" for a name it does not hold.
    SpritePtr Get(const std::string& name) const;
    // Null for a name it does not hold.
    SpritePtr Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::string _where;
    std::string _image;
    std::filesystem::path _imagePath;
    int _width = 0, _height = 0;
    std::map<std::string, SpritePtr> _sprites;
};
