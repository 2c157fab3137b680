// The world map's tutorials: the hand over an attack button on the first visit after the first
// battle, the nuke tutorial and the province power tutorial with their panels, map arrows and
// fixed pointers. The map scene calls Make once while it is being built, after its nuke button,
// economy and skin menu exist.
#pragma once

#include "platform/core/Ref.h"

class Button;
class NukeSystem;
class ProvinceUpgradeSystem;
class RegionFractionsSystem;
class Scene;
class SceneObject;
class TapConquereTutorial;
class TutorialNukeWar;
class TutorialProvinceUpgrade;
namespace Tamber::Balance {
class GameManager;
}
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

namespace TutorialWindows {
// What the tutorials point at and hide.
struct Needs {
    Scene& scene;
    Tamber::Balance::GameManager& manager;
    Tamber::ProceduralLevels::ProvinceNeibors& targets;
    Ref<Button> nukeButton;
    Ref<NukeSystem> nuke;
    Ref<ProvinceUpgradeSystem> provinces;
    Ref<SceneObject> upperMenu;
    Ref<SceneObject> skinButton;
    Ref<SceneObject> shopButton;
};

struct Parts {
    Ref<TapConquereTutorial> tapHint;
    Ref<TutorialNukeWar> nuke;
    Ref<TutorialProvinceUpgrade> provinceUpgrade;
};

Parts Make(const Needs& needs);
}  // namespace TutorialWindows
