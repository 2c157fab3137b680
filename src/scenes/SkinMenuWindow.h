// The skin windows of the world map: the skin menu (previous and next buttons for the flag, hat
// and face over a live preview ball, the flag bought by rewarded ad, the panel mover), the
// window showing a newly unlocked look, the offer of three flags, and the unlocker they share.
// The map scene calls Make once while it is being built.
#pragma once

#include "platform/core/Ref.h"

class Button;
class FlagComplectPanel;
class MenuSkinChoose;
class Scene;
class SceneObject;
class SkinUnlocker;

namespace SkinMenuWindow {
struct Parts {
    Ref<SkinUnlocker> unlocker;
    Ref<MenuSkinChoose> menu;
    // The window itself and the map's button that opens it.
    Ref<SceneObject> window;
    Ref<Button> openButton;
    Ref<SceneObject> newLook;
    Ref<FlagComplectPanel> flagOffer;
    // The menu's button that buys a new hat or face; the economy binds it.
    Ref<Button> skinBuyButton;
    // The menu's close control.
    Ref<Button> doneButton;
};

Parts Make(Scene& scene);
}  // namespace SkinMenuWindow
