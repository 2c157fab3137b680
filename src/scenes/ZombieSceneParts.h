// The zombies' part of the world map: the directory of zombie fractions, one zombie AI per
// zombie fraction put in the AI turn's place for it, the threat arrows, the fortifications, the
// zombie defence in the province panel and the console's zombie command. The map scene calls
// Make once while it is being built, after the map events and the economy exist.
#pragma once

#include <vector>

#include "platform/core/Ref.h"

class AIGlobalMapManager;
class FortificationDrawer;
class NukeSystem;
class PopUpEventManager;
class ProvinceUpgradeSystem;
class Scene;
class ZombieAILogic;
class ZombieAgressionDisplaySystem;
class ZombieDefenceController;
class ZombieFractionsHandler;
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

namespace ZombieSceneParts {
struct Needs {
    Scene& scene;
    AIGlobalMapManager& ai;
    NukeSystem* nuke;
    Tamber::ProceduralLevels::ProvinceNeibors& targets;
    ProvinceUpgradeSystem& provinces;
    // The ordinary map events, which stop for good once the outbreak has begun.
    PopUpEventManager* offers;
};

struct Parts {
    // Lives on the "Zombies" object of the map scene.
    Ref<ZombieFractionsHandler> handler;
    std::vector<Ref<ZombieAILogic>> logics;
    Ref<ZombieAgressionDisplaySystem> display;
    Ref<FortificationDrawer> fortifications;
    Ref<ZombieDefenceController> defence;
};

Parts Make(const Needs& needs);
}  // namespace ZombieSceneParts
