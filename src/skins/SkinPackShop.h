// The pack shop: a window of the pop-up queue that offers one random pack the player has not
// taken yet for a rewarded ad, and remembers the packs taken.
#pragma once

#include <vector>

#include "events/PopUp.h"
#include "platform/core/Ref.h"
#include "skins/catalogue/SkinPack.h"

class PackUnlocker;
class SkinPackDisplay;

class SkinPackShop final : public PopUp {
public:
    static constexpr const char* c_unlockedPacksKey = "UnlockedPacks";
    static constexpr const char* c_placement = "buy_skinpack_by_reward";

    std::vector<SkinPackPtr> AllPacks;
    std::vector<int> UnlockedPacks;
    // Set in the scene.
    Ref<SkinPackDisplay> _displayer;
    Ref<PackUnlocker> _packUnlocker;

    int CurrentPackId = -1;

    bool ConditionToShow() override;
    // Reads the packs and the taken ones afresh, then shows an untaken pack.
    bool TryOpen() override;
    void OpenPackPanel();
    // An untaken pack id drawn uniformly; -1 when every pack is taken.
    int GetLockedPack();
    // The watch-ad button: the reward opens the pack on offer and marks it taken.
    void BuyPack();

private:
    void TakeCurrentPack();
};
