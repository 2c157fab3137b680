// The map events of the world map and the player's nuke: the six event windows and the offer of
// one every third level, the debug panel and console command that queue any pop-up, the nuke
// button, its overlay, target markers and confirm menu. The map scene calls Make once while it
// is being built.
#pragma once

#include <vector>

#include "platform/core/Ref.h"

class Button;
class GameStateManager;
class MapEvent;
class NukeSystem;
class PopUp;
class PopUpEventManager;
class PopUpShower;
class RegionFractionsSystem;
class RegionMapMovement;
class ScaleRegionBallsSystem;
class Scene;
class UiBuilder;
struct CampaignSettings;
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

namespace MapEventWindows {
struct Needs {
    Scene& scene;
    UiBuilder& mapUi;  // the map's controls canvas, for the nuke button
    RegionFractionsSystem& campaign;
    Tamber::ProceduralLevels::ProvinceNeibors& targets;
    ScaleRegionBallsSystem& scaler;
    RegionMapMovement* movement;
    GameStateManager& state;
    const CampaignSettings& settings;
    // Other windows of the map the debug panel lists too.
    std::vector<Ref<PopUp>> otherPopUps;
};

struct Parts {
    Ref<NukeSystem> nuke;
    Ref<Button> nukeButton;
    Ref<PopUpEventManager> offers;
    Ref<PopUpShower> shower;
    std::vector<Ref<MapEvent>> events;
};

Parts Make(const Needs& needs);
}  // namespace MapEventWindows
