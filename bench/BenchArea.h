// The battle area the battle benchmarks fight on: one province at each point, the first half
// the player's, the rest the enemy's.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Scene.h"
#include "worldmap/model/Region.h"

inline Region& MakeBenchArea(Scene& scene, const std::vector<Vector2>& points) {
    Region& region = scene.CreateObject("Area").AddComponent<Region>();
    for (size_t i = 0; i < points.size(); ++i) {
        SceneObject& shape = scene.CreateObject("Province", &region.GetObject());
        shape.GetTransform().SetPosition(points[i]);
        auto province = std::make_shared<Province>();
        province->ProvinceObject = &shape;
        province->Fraction = i < points.size() / 2 ? 0 : 1;
        province->ParentRegion = &region;
        province->id = int(i);
        region.Provinces.push_back(province);
    }
    return region;
}
