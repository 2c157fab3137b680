#include "replay/BattleGlobals.h"

#include <utility>

#include "battle/ArrowPool.h"
#include "battle/GameManager.h"
#include "battle/NewLevelSystem.h"
#include "battle/PoolUnits.h"
#include "economy/BalanceSetting.h"
#include "economy/ProductionUpgrade.h"
#include "services/PopUpsManager.h"
#include "services/RateUsWindow.h"
#include "skins/SkinSystem.h"
#include "worldmap/AIGlobalMapManager.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CameraZoom.h"
#include "worldmap/GameNotification.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/WorldState.h"
#include "worldmap/procedural/LevelGenerator.h"

using Tamber::Balance::GameManager;
using Tamber::ProceduralLevels::LevelGenerator;

// What a battle scene registers, reads or raises of the world beyond its own objects.
struct BattleGlobals::Values {
    // The battle's controller, its area, balance row and node count per fraction, its pools.
    Ref<GameManager> manager;
    Ref<Region> region;
    LevelBalanceSave balance;
    FractionCountTable fractionCount;
    float enemyProduction = 1;
    Ref<PoolUnits> units;
    Ref<ArrowPool> arrows;
    Event<> newLevel;
    // The production upgrade the player's bases read (the battle makes one when there is none).
    Ref<ProductionUpgrade> production;
    // The painters and the repaint they announce.
    Ref<SkinSystem> skins;
    Event<> skinUpdate;
    // The world the battle is fought in, its game state, world turn and camera.
    Ref<GameStateManager> state;
    Ref<WorldState> world;
    Ref<RegionFractionsSystem> campaign;
    LazyEvent regionsStart;
    Ref<LevelGenerator> areas;
    Ref<GameNotification> notices;
    Ref<AIGlobalMapManager> worldTurn;
    Ref<CameraToRegion> camera;
    bool allowFov = false;
    bool cameraZoom = false;
    float zoomStep = 1;
    // The windows a battle's end may open.
    Ref<PopUpsManager> popUps;
    Ref<RateUsWindow> rateUs;
};

BattleGlobals::BattleGlobals() : _values(std::make_unique<Values>()) {}

BattleGlobals::~BattleGlobals() = default;

void BattleGlobals::Swap() {
    using std::swap;
    Values& v = *_values;
    swap(v.manager, GameManager::Instance);
    swap(v.region, GameManager::CurrentRegion);
    swap(v.balance, GameManager::CurrentBalance);
    swap(v.fractionCount, GameManager::FractionCount);
    swap(v.enemyProduction, BalanceSetting::EnemyProductionBalanc);
    swap(v.units, PoolUnits::Instance);
    swap(v.arrows, ArrowPool::Instance);
    swap(v.newLevel, NewLevelSystem::OnNewLevel);
    swap(v.production, ProductionUpgrade::Instance);
    swap(v.skins, SkinSystem::_instance);
    swap(v.skinUpdate, SkinSystem::OnSkinUpdate);
    swap(v.state, GameStateManager::Instance);
    swap(v.world, WorldState::Current);
    swap(v.campaign, RegionFractionsSystem::Instance);
    swap(v.regionsStart, RegionFractionsSystem::OnRegionsStart);
    swap(v.areas, LevelGenerator::Instance);
    swap(v.notices, GameNotification::Insatance);
    swap(v.worldTurn, AIGlobalMapManager::Instance);
    swap(v.camera, CameraToRegion::Instance);
    swap(v.allowFov, CameraToRegion::IsAllowFOV);
    swap(v.cameraZoom, CameraToRegion::IsCameraZoom);
    swap(v.zoomStep, CameraZoom::ZoomMul);
    swap(v.popUps, PopUpsManager::_intstance);
    swap(v.rateUs, RateUsWindow::_live);
}
