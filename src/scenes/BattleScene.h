// Builds the battle's part of a scene that hosts battles: the main camera, the game state, the
// battle controller with its components in their order, the map generator, the battle AI, the
// skin system that dresses the nodes, the unit and line pools, the player's drag input and the
// node-share bar. The world map (regions, fractions) is the caller's: the battle only needs the
// campaign controller to exist.
#pragma once

#include <memory>
#include <vector>

#include "battle/BattleSceneSettings.h"
#include "platform/core/Ref.h"
#include "skins/catalogue/SkinPack.h"

class Engine;
class Camera;
class GameStateManager;
class RegionFractionsSystem;
class PoolUnits;
class ArrowPool;
class MultiControlSystem;
class AiController;
class MapGenerator;
class ProgressBar;
class TutorialArrow;
class SkinSystem;
class BattleReplayer;
namespace Tamber::Balance {
class GameManager;
}

namespace BattleScene {

struct Parts {
    Ref<Camera> camera;
    Ref<GameStateManager> state;
    Ref<RegionFractionsSystem> regions;
    Ref<Tamber::Balance::GameManager> manager;
    Ref<MapGenerator> generator;
    Ref<AiController> ai;
    Ref<PoolUnits> pool;
    Ref<ArrowPool> arrows;
    Ref<MultiControlSystem> input;
    Ref<ProgressBar> bar;
    Ref<TutorialArrow> tutor;
    Ref<SkinSystem> skins;
};

Parts Build(Engine& engine, const BattleSceneSettings& settings);

// A battle played again in an engine of its own: the battle's part with room for every fraction
// id the map may hand a battle, past its first frame, and its replayer ready to start. `packs`
// dress the fractions by id as the world map does (none leaves them plain).
std::unique_ptr<BattleReplayer> BuildReplay(Engine& engine,
                                            const std::vector<SkinPackPtr>& packs = {});

}  // namespace BattleScene
