// The real world map as the campaign start leaves it, for the benchmarks of the world AI: the
// content's regions and fraction list in a campaign controller that does not start by itself, and
// the AI manager.
#pragma once

#include "app/BuildInfo.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "worldmap/AIGlobalMapManager.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/WorldAiSettings.h"
#include "worldmap/WorldMapLoader.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/Region.h"

// The map as the campaign start leaves it: regions initialised, the viking fraction appended,
// every fraction's king on one of its provinces.
class RealMap {
public:
    explicit RealMap(int level) {
        Log::SetEcho(false);
        Resources::SetRoot(BuildInfo::DefaultAssetsDir());
        Level::SetCurrent(level);
        SceneObject& world = engine.GetScene().CreateObject("Regions");
        controller = &world.AddComponent<RegionFractionsSystem>();
        // The campaign's own start is not measured here; the map is set up below.
        controller->SetEnabled(false);
        WorldMapLoader::Load(*controller);
        Fraction vikings;
        vikings.Pack = WorldMapLoader::VikingPack();
        controller->Fractions.push_back(vikings);
        Region::InitAll(controller->Regions);
        for (Fraction& fraction : controller->Fractions)
            if (!fraction.Provinces.empty()) fraction.ProvinceWithKing = fraction.Provinces[0];
        ai = &world.AddComponent<AIGlobalMapManager>();
        ai->_upgradeProvinces->_incomeUpgradeShare = WorldAiSettings::Load().IncomeUpgradeShare;
    }

    Engine engine;
    RegionFractionsSystem* controller = nullptr;
    AIGlobalMapManager* ai = nullptr;
};
