// The world map's debug panel, in a debug build only: a small "Debug" button in the map's
// top-right corner opens a panel of the debug helpers: the pop-up panel (queue any map event),
// the notifications tester (push one now, schedule one a minute ahead, cancel it), the rate-us
// test (asks the rate-us window twice), and the loot-box tester (add a box, clear the shelf).
// A release build hides the button and the panel. The map scene calls Make once while it is
// being built.
#pragma once

#include "platform/core/Ref.h"

class LBTester;
class PopUpShower;
class Scene;
class SceneObject;

namespace MapDebugPanel {
struct Parts {
    Ref<SceneObject> openButton;
    Ref<SceneObject> panel;
};

Parts Make(Scene& scene, PopUpShower* popUps, LBTester* lootBoxes);
}  // namespace MapDebugPanel
