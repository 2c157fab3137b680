// The zombie defences on the map: once per map visit it counts the player's defences down, and it
// puts a fortification on every defended province of the player, a map marker like the others.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "worldmap/model/Province.h"

class SceneObject;
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

class FortificationDrawer final : public Component {
public:
    // Set in the scene: the fortification template, where it stands from its province's centre
    // (beside the province's marker, which it would otherwise cover) and the map markers it joins.
    ObjectTemplate _fortificationMarker;
    Vector2 _offset;
    Ref<Tamber::ProceduralLevels::ProvinceNeibors> _provinceNeibors;

    // Once per visit: every defence of the player loses a turn; those that still hold after
    // this visit show their fortification.
    void UpdateDefence();
    // A fortification on every province of the player (the super defence protects them all).
    void DrawFortification();
    // A fortification on the province's map object.
    void SpawnFort(SceneObject& provinceUnit);
    void SpawnFort(const Province& province);

    bool Initialized() const { return _initialized; }

private:
    bool _initialized = false;
};
