// Unlocks flags for the skin menu, among them the worn flag bought by watching a rewarded ad.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "skins/catalogue/BodySkin.h"

class MenuSkinChoose;
class SkinUnlocker;

class FlagContainer final : public Component {
public:
    static constexpr const char* c_buyFlagPlacement = "buy_flag_by_reward";

    // Set in the scene.
    Ref<MenuSkinChoose> _menuSkin;
    Ref<SkinUnlocker> _unlocker;

    const std::vector<BodySkinPtr>& AllBodies() const;

    // The flag-buy button: a rewarded ad that unlocks the worn flag and refreshes the menu.
    void BuyFlagByReward();
    // Unlocks catalogue flag `id`; "Body id out of bounds" for an id outside the catalogue.
    void UnlockBody(int id);
};
