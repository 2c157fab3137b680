// Opens a skin pack: unlocks its flag, hat and face, wears its flag, refreshes the skin menu and
// tells the map to repaint the player, then closes the window on screen.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "skins/catalogue/SkinPack.h"

class MenuSkinChoose;
class SkinUnlocker;

class PackUnlocker final : public Component {
public:
    static constexpr const char* c_placement = "buy_skinpack_by_reward";

    // Set in the scene.
    Ref<SkinUnlocker> _unlocker;
    Ref<MenuSkinChoose> _menu;
    // Raised once the worn look changed; the map's repaint of the player is bound to it.
    Event<> OnPlayerSkinChange;

    // A rewarded ad first; its reward opens the pack.
    void BuyPack(SkinPackPtr pack);
    void OpenPack(const SkinPack& pack);
};
