/*
 * Turns the authored map data into scene objects and a fraction list. Regions are built in two
 * passes: the first creates each region with its provinces and records it by name, the second
 * resolves neighbour names into pointers, since a region may name one that is built after it. Bad
 * owners, unknown neighbours and missing packs are logged and the load carries on. Load hands both
 * results to the controller.
 */
#include "worldmap/WorldMapLoader.h"

#include <string>
#include <unordered_map>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "skins/catalogue/SkinArray.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/WorldMapData.h"

namespace {

using RegionsByName = std::unordered_map<std::string, Region*>;

int CheckedOwner(const WorldMapData::ProvinceData& data, int fractionCount) {
    // With 3 fractions, -1 to 2 pass unchanged, while 3 or -2 is logged and becomes -1.
    if (data.Fraction >= -1 && data.Fraction < fractionCount) return data.Fraction;
    Log::Warning("Province " + data.Name + " is authored for fraction " +
                 std::to_string(data.Fraction) + ", which does not exist; it starts unowned");
    return -1;
}

ProvincePtr BuildProvince(Scene& scene, SceneObject& regionObject,
                          const WorldMapData::ProvinceData& data, int fractionCount, int layer) {
    SceneObject& object = scene.CreateObject(data.Name, &regionObject);
    // The position is local to the region object, which is the parent.
    object.GetTransform().SetLocalPosition(data.Position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = data.Shape;
    renderer.outlined = true;
    renderer.sortingLayerID = layer;
    auto province = std::make_shared<Province>();
    // The province keeps pointers to the scene object and renderer made here, so it describes them
    // rather than holding copies.
    province->ProvinceObject = &object;
    province->ProvinceSprite = &renderer;
    province->Fraction = CheckedOwner(data, fractionCount);
    province->RadiousOverride = data.RadiousOverride;
    return province;
}

Region& BuildRegion(Scene& scene, SceneObject* parent, const WorldMapData::RegionData& data,
                    int fractionCount, int layer) {
    SceneObject& object = scene.CreateObject(data.Name, parent);
    auto& region = object.AddComponent<Region>();
    region.ExtraSize = data.ExtraSize;
    region.Provinces.reserve(data.Provinces.size());
    // Provinces keep their authored order, so an index into the data matches the same index in the
    // region.
    for (const auto& province : data.Provinces)
        region.Provinces.push_back(BuildProvince(scene, object, province, fractionCount, layer));
    region.FixPosition();
    return region;
}

// Resolves neighbour names one way only: if A lists B, B gets A only when its own data says so.
void WireNeighbours(Region& region, const WorldMapData::RegionData& data,
                    const RegionsByName& byName) {
    region.NeiborRegions.reserve(data.NeiborRegions.size());
    for (const std::string& name : data.NeiborRegions) {
        const auto it = byName.find(name);
        if (it == byName.end()) {
            Log::Warning("Region " + data.Name + " names a neighbour " + name +
                         " that is not on the map");
            // An unknown name is skipped, so the list can end up shorter than the authored one but
            // holds no null entry.
            continue;
        }
        region.NeiborRegions.push_back(it->second);
    }
}

}  // namespace

std::vector<Ref<Region>> WorldMapLoader::BuildRegions(Scene& scene, SceneObject* parent) {
    const WorldMapData& data = WorldMapData::Get();
    const int fractionCount = int(data.Fractions.size());
    const int layer = scene.GetEngine().GetSortingLayers().IdOf(c_provinceLayer);
    // Held until the function returns, so the scope covers the neighbour wiring as well as the
    // creation of the objects.
    Scene::ConstructionScope construction(scene);
    std::vector<Ref<Region>> regions;
    RegionsByName byName;
    regions.reserve(data.Regions.size());
    for (const auto& region : data.Regions) {
        Region& built = BuildRegion(scene, parent, region, fractionCount, layer);
        regions.push_back(&built);
        // emplace keeps the first entry, so if two regions share a name, neighbours resolve to the
        // earlier one.
        byName.emplace(region.Name, &built);
    }
    // Pairing by index works because the first pass adds exactly one region per data entry, in
    // order.
    for (size_t i = 0; i < regions.size(); ++i)
        WireNeighbours(*regions[i], data.Regions[i], byName);
    return regions;
}

std::vector<Fraction> WorldMapLoader::MakeFractions() {
    const WorldMapData& data = WorldMapData::Get();
    std::vector<Fraction> fractions(data.Fractions.size());
    for (size_t id = 0; id < fractions.size(); ++id) {
        const WorldMapData::FractionData& authored = data.Fractions[id];
        fractions[id].IsPlayer = authored.IsPlayer;
        // A fraction authored without a pack is legitimate, so its Pack stays empty and no warning
        // is logged.
        if (authored.Pack.empty()) continue;
        fractions[id].Pack = SkinArray::FindPack(authored.Pack);
        if (!fractions[id].Pack)
            Log::Warning("Fraction " + std::to_string(id) + " names the pack " + authored.Pack +
                         ", which is not in the catalogue");
    }
    return fractions;
}

SkinPackPtr WorldMapLoader::VikingPack() {
    return SkinArray::FindPack(WorldMapData::Get().VikingPack);
}

void WorldMapLoader::Load(RegionFractionsSystem& controller, SceneObject* parent) {
    controller.Fractions = MakeFractions();
    controller.Regions = BuildRegions(controller.GetObject().GetScene(), parent);
}
