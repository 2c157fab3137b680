// Small hand-made world maps for the neighbourhood tests: regions of provinces at chosen
// positions in a real scene, as the regions' initialisation leaves them (every province knows
// its region and its index there).
#pragma once

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/model/Region.h"

struct Spot {
    Vector2 position;
    int fraction = -1;
};

class HandMadeMap {
public:
    explicit HandMadeMap(Scene& scene) : _scene(scene) {}

    // Provinces named "<name> <index>", in the given order.
    Region& AddRegion(const std::string& name, const std::vector<Spot>& spots) {
        SceneObject& object = _scene.CreateObject(name);
        Region& region = object.AddComponent<Region>();
        for (const Spot& spot : spots) {
            const int id = int(region.Provinces.size());
            SceneObject& shape = _scene.CreateObject(name + " " + std::to_string(id), &object);
            shape.GetTransform().SetPosition(spot.position);
            auto province = std::make_shared<Province>();
            province->ProvinceObject = &shape;
            province->ProvinceSprite = &shape.AddComponent<SpriteRenderer>();
            province->Fraction = spot.fraction;
            province->ParentRegion = &region;
            province->id = id;
            region.Provinces.push_back(province);
        }
        region.FixPosition();
        return region;
    }

    // Provinces of one owner at the given positions.
    Region& AddRegion(const std::string& name, const std::vector<Vector2>& positions,
                      int fraction = -1) {
        std::vector<Spot> spots;
        for (Vector2 p : positions) spots.push_back({p, fraction});
        return AddRegion(name, spots);
    }

    static void Border(Region& a, Region& b) {
        a.NeiborRegions.push_back(b);
        b.NeiborRegions.push_back(a);
    }

private:
    Scene& _scene;
};

// The positions of provinces by their index in `all`, for readable expectations.
inline std::vector<int> IndicesIn(const std::vector<ProvincePtr>& found,
                                  const std::vector<ProvincePtr>& all) {
    std::vector<int> indices;
    for (const ProvincePtr& p : found)
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i] == p) {
                indices.push_back(int(i));
                break;
            }
    return indices;
}
