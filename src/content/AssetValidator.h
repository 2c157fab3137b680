// Checks the shipped content (world map, fractions, skins, designer data) for the rules the
// game relies on, and names the file, entry and rule of every breach. Reads files only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct AssetFailure {
    std::string File;   // relative to the assets folder, e.g. "World/map.json"
    std::string Entry;  // the entry inside the file, e.g. "Regions[France].Provinces[3]"
    std::string Rule;   // a short rule id, e.g. "neighbours-symmetric"
    std::string Message;

    std::string Describe() const;
};

class AssetValidator {
public:
    explicit AssetValidator(std::filesystem::path assetsFolder);

    // Every breach found; empty when the content is sound.
    std::vector<AssetFailure> Validate() const;
    // The closest pair of neighbouring countries' colours, by flag and in the safe palette.
    std::string ColourFigures() const;

private:
    std::filesystem::path _folder;
};
