/*
 * Stores a region's record under a key built from its name, and paints and centres its provinces.
 */
#include "worldmap/Region.h"

#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SaveStoreRecords.h"

std::string Region::SaveKey() const {
    return Name() + "_REGION_SAVE_DATA";
}

void Region::Save() {
    SaveRecord(GetEngine().Saves(), SaveKey(), SaveData);
    SaveData.IsDirty = false;
}

void Region::PaintInto(Color color) {
    for (const ProvincePtr& province : Provinces)
        if (province->ProvinceSprite) province->ProvinceSprite->color = color;
}

// An empty list keeps the old Position and avoids a division by zero. Provinces at x 0 and 4 give
// 2.
void Region::FixPosition() {
    if (Provinces.empty()) return;
    Vector3 sum;
    for (const ProvincePtr& province : Provinces) sum += province->Pos();
    Position = sum / float(Provinces.size());
}
