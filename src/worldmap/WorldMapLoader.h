// Builds the authored world map into a scene: one object per region with its Region component,
// its provinces as child objects drawn as their territory meshes, the neighbour lists wired; and
// the fraction list with its skin packs for the campaign controller.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "skins/catalogue/SkinPack.h"
#include "worldmap/model/Fraction.h"

class Scene;
class SceneObject;
class Region;
class RegionFractionsSystem;

class WorldMapLoader {
public:
    // Province territories are drawn on this layer, below the balls.
    static constexpr const char* c_provinceLayer = "Default";

    // Every region of the map, in the authored order, under `parent` when given. An authored
    // owner that is no fraction id becomes -1 (nobody), with a warning.
    static std::vector<Ref<Region>> BuildRegions(Scene& scene, SceneObject* parent = nullptr);
    // The authored fraction list, its packs from the skin catalogue: the player first, the
    // zombie fractions at 67 and 68. The viking fraction is not in it (the campaign adds it).
    static std::vector<Fraction> MakeFractions();
    // The pack of the viking fraction.
    static SkinPackPtr VikingPack();
    // Gives the controller its fraction list and the regions built into its scene.
    static void Load(RegionFractionsSystem& controller, SceneObject* parent = nullptr);
};
