// One piece of territory of the world map: its object and shape on the map, its owner and its
// place in its region. Regions share their provinces with the battle area cut out of them, so a
// province is held through a shared pointer and changes made through the area reach the map.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class SceneObject;
class SpriteRenderer;
class Region;

class Province {
public:
    static constexpr int c_maxLevel = 5;

    Ref<SceneObject> ProvinceObject;
    Ref<SpriteRenderer> ProvinceSprite;
    int Fraction = -1;
    float RadiousOverride = 0;
    Ref<Region> ParentRegion;
    int id = 0;

    // The name of the province's object, or "Empty" without one.
    std::string Name() const;
    // The world position of the province's object, or the origin without one.
    Vector3 Pos() const;
    // The power upgrade level stored in the parent region's record, read as 0..5.
    int PowerLevel() const;
};

using ProvincePtr = std::shared_ptr<Province>;
