// The world-map scene "Regions", which also hosts the battles: the battle's machinery, the world
// map built from the content (regions, provinces, links, the fraction list and its packs), the
// campaign controller with its attack targets, king balls and zoom scaler, the map camera with
// its drag and zoom, the invasion notices, the skins, the map events and the nuke, the zombies, the
// loot boxes, the loading screen and the end screens.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "scenes/BattleScene.h"
#include "scenes/EconomySceneParts.h"
#include "scenes/LootBoxWindows.h"
#include "scenes/MapEventWindows.h"
#include "scenes/SkinMenuWindow.h"
#include "scenes/TutorialWindows.h"
#include "scenes/ZombieEventWindows.h"
#include "scenes/ZombieSceneParts.h"
#include "worldmap/CampaignSettings.h"

class ScaleRegionBallsSystem;
class SpawnerDecarativeUnitRegions;
class GameNotification;
class SceneObject;
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
class LevelGenerator;
}  // namespace Tamber::ProceduralLevels

namespace RegionsScene {
inline constexpr const char* Name = "Regions";
inline constexpr int BuildIndex = 2;

struct Parts {
    BattleScene::Parts battle;
    Ref<Tamber::ProceduralLevels::ProvinceNeibors> targets;
    Ref<Tamber::ProceduralLevels::LevelGenerator> generator;
    Ref<ScaleRegionBallsSystem> scaler;
    Ref<SpawnerDecarativeUnitRegions> decorations;
    Ref<GameNotification> notifications;
    // The control that opens the map for taps ("Play").
    Ref<SceneObject> playButton;
    EconomySceneParts::Parts economy;
    MapEventWindows::Parts events;
    SkinMenuWindow::Parts skins;
    LootBoxWindows::Parts lootBoxes;
    TutorialWindows::Parts tutorials;
    ZombieSceneParts::Parts zombies;
    ZombieEventWindows::Parts outbreak;
};

// The registered builder: the designer values from the game's data.
void Build(Engine& engine);
// The same scene with the given designer values; its parts for the caller.
Parts Make(Engine& engine, const BattleSceneSettings& battle, const CampaignSettings& campaign);

// The templates of the map's objects.
ObjectTemplate KingBall(const CampaignSettings& settings);
ObjectTemplate DecorativeBall(const CampaignSettings& settings);
ObjectTemplate AttackButton(const CampaignSettings& settings);
ObjectTemplate AttackMarker(const CampaignSettings& settings);
ObjectTemplate InvasionMark(const CampaignSettings& settings);
}  // namespace RegionsScene
