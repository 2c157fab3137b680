// A country of the world map: its provinces, the regions it touches and its stored record. The
// battle area is a region too, made at run time from provinces of the real regions.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "worldmap/Province.h"
#include "worldmap/SaveDataRegion.h"

class Region final : public Component {
public:
    std::vector<ProvincePtr> Provinces;
    std::vector<Ref<Region>> NeiborRegions;
    Vector3 Position;
    Vector3 ExtraSize;
    Color RegionColor = Color::White();
    float xsize = 0;
    SaveDataRegion SaveData;

    // The save-store key of the region's record.
    std::string SaveKey() const;
    // Writes the record to the save store at once, then clears its dirty mark.
    void Save();
    // Sets every province sprite to the colour.
    void PaintInto(Color color);
    // Position := the mean position of the province objects.
    void FixPosition();
};
