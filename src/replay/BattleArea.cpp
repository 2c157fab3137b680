/*
 * Builds a Region from recorded provinces and adds it to the world's list. Each record becomes a
 * child object with a sprite renderer, plus a Province that points to both and back to the region.
 */
#include "replay/BattleArea.h"

#include <memory>

#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/WorldState.h"

namespace BattleArea {
Region& Make(Scene& scene, WorldState& world, const std::string& name,
             const std::vector<RecordedProvince>& provinces) {
    SceneObject& object = scene.CreateObject(name);
    Region& region = object.AddComponent<Region>();
    for (const RecordedProvince& entry : provinces) {
        SceneObject& shape = scene.CreateObject("Province", &object);
        shape.GetTransform().SetPosition(Vector3(entry.x, entry.y, 0));
        auto province = std::make_shared<Province>();
        province->ProvinceObject = &shape;
        province->ProvinceSprite = &shape.AddComponent<SpriteRenderer>();
        province->Fraction = entry.fraction;
        province->ParentRegion = &region;
        // Read before the push, so the id is the province's index, starting at 0. ProvPower grows
        // in step, so for a new region the same index finds its power.
        province->id = int(region.Provinces.size());
        region.Provinces.push_back(province);
        region.SaveData.ProvPower.push_back(entry.power);
    }
    // Called once the loop has added the provinces, so it works on the full set.
    region.FixPosition();
    world.Regions.push_back(&region);
    return region;
}
}  // namespace BattleArea
