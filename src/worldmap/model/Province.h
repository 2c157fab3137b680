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
class ProvinceBase;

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
    // The upgrade levels stored in the parent region's record, read as 0..5; written unclamped
    // and without marking the record dirty.
    int PowerLevel() const;
    void SetPowerLevel(int level);
    int IncomeLevel() const;
    void SetIncomeLevel(int level);
    // Zombie-defence turns left, read and written unchanged.
    int ZombieDefenceTurns() const;
    void SetZombieDefenceTurns(int turns);

    // The attack button shown on the province, if any.
    const Ref<ProvinceBase>& Button() const { return _provinceBase; }
    void SetButton(Ref<ProvinceBase> button) { _provinceBase = std::move(button); }

    // "NAME: under fraction - OWNER".
    std::string ToString() const;

private:
    Ref<ProvinceBase> _provinceBase;
};

using ProvincePtr = std::shared_ptr<Province>;
