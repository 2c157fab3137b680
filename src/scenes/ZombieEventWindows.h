// The zombie outbreak's windows and their schedule on the world map: the outbreak window and its
// start at the designer's share of the world, the five zombie events and the re-heal event, and
// the scheduler that offers one every eighth level once the outbreak runs (and switches the
// ordinary map events off). The map scene calls Make once while it is being built, after the
// map events, whose nuke, offer and debug panel it uses.
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "scenes/MapEventWindows.h"

class BaseZombiesEventPopUp;
class PopUp;
class RegionFractionsSystem;
class RegionMapMovement;
class ScaleRegionBallsSystem;
class Scene;
class SuperDefencePopUp;
class ZombieEventStartSystem;
class ZombieFractionsHandler;
class ZombiePopUpsManager;

namespace ZombieEventWindows {
struct Needs {
    Scene& scene;
    ScaleRegionBallsSystem& scaler;
    RegionMapMovement* movement;
    const MapEventWindows::Parts& events;
    ZombieFractionsHandler& handler;
};

struct Parts {
    Ref<ZombieEventStartSystem> start;
    Ref<BaseZombiesEventPopUp> outbreak;
    Ref<ZombiePopUpsManager> scheduler;
    Ref<SuperDefencePopUp> superDefence;
    std::vector<Ref<PopUp>> popUps;  // every window, the outbreak's first
};

Parts Make(const Needs& needs);
}  // namespace ZombieEventWindows
