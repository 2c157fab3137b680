// The skin windows of the world map: the skin menu (previous and next buttons for the flag, hat
// and face over a live preview ball, the flag bought by rewarded ad, the panel mover), the
// window showing a newly unlocked look, the offer of three flags, the pack shop and pack window,
// the shop card that sells one skin, and the unlocker they share.
// The map scene calls Make once while it is being built.
#pragma once

#include <functional>

#include "platform/core/Ref.h"

class Button;
class FlagComplectPanel;
class GenericOpenPack;
class PackUnlocker;
class SkinBuyElement;
class SkinPackShop;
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
    // The packs: the shop (reached from the menu), the window of packs handed to it, and what
    // opens them; the map's repaint of the player is bound to the unlocker's event.
    Ref<PackUnlocker> packUnlocker;
    Ref<SkinPackShop> packShop;
    Ref<GenericOpenPack> packOffer;
    Ref<SkinBuyElement> skinCard;
    // The menu's button that buys a new hat or face; the economy binds it.
    Ref<Button> skinBuyButton;
    // The menu's close control.
    Ref<Button> doneButton;
};

// `repaintPlayer` runs after every change of the worn flag, hat or face made in these windows,
// so the map shows the player's new look at once.
Parts Make(Scene& scene, std::function<void()> repaintPlayer);
}  // namespace SkinMenuWindow
