// The world map as the content pipeline authored it (World/map.json and World/fractions.json):
// regions with their provinces, shapes and starting owners, neighbour names, region links and
// the fraction list. Read and turned into meshes once per process; the scene is built from it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

class WorldMapData {
public:
    struct ProvinceData {
        std::string Name;
        Vector2 Position;
        int Fraction = -1;
        float RadiousOverride = 0;
        SpritePtr Shape;  // the outline's triangles, around Position
    };
    struct RegionData {
        std::string Name;
        Vector3 ExtraSize;
        std::vector<std::string> NeiborRegions;
        std::vector<ProvinceData> Provinces;  // index = province id
    };
    struct LinkEnd {
        std::string Region;
        int Province = 0;
    };
    struct RegionLinkData {
        std::string Name;
        LinkEnd A, B;
    };
    struct FractionData {
        std::string Pack;  // empty: no pack (the player's is made from the chosen skin)
        bool IsPlayer = false;
    };

    std::vector<RegionData> Regions;
    std::vector<RegionLinkData> RegionLinks;
    std::vector<FractionData> Fractions;  // index = fraction id
    std::string VikingPack;

    // The data under the current assets root, read on first use (and again after the root
    // changes). Throws GameError when a file is missing or malformed.
    static const WorldMapData& Get();

    // From the two documents' text; `where` names them in errors.
    static WorldMapData Parse(const std::string& mapJson, const std::string& fractionsJson,
                              const std::string& where);

private:
    static inline std::shared_ptr<const WorldMapData> _cached;
    static inline std::filesystem::path _cachedRoot;
};
