// Loads what the game loads from an assets folder, with the game's own readers: the texture
// atlas and its image, the audio index and its sounds, and every settings reader of the data
// assets. A reader that throws or logs a warning is a failure naming the file; so is an atlas
// rectangle outside the image and a sound whose length is not the one its index gives.
#pragma once

#include <filesystem>
#include <vector>

#include "content/AssetValidator.h"

class AssetLoadCheck {
public:
    explicit AssetLoadCheck(std::filesystem::path assetsFolder);

    // Every failure found; empty when the game loads it all. Reads with the resources root set
    // to the folder, and puts the previous root back.
    std::vector<AssetFailure> Check() const;

private:
    void CheckAtlas(std::vector<AssetFailure>& out) const;
    void CheckAudio(std::vector<AssetFailure>& out) const;
    void CheckSettings(std::vector<AssetFailure>& out) const;

    std::filesystem::path _folder;
};
