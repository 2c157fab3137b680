/*
 * Passes flag unlocks to the unlocker after checking the id against the catalogue. The ad path
 * unlocks the flag that is worn when the reward arrives, then has the menu look up its new place.
 */
#include "skins/FlagContainer.h"

#include <memory>

#include "ads/AdsWork.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "skins/MenuSkinChoose.h"
#include "skins/SkinUnlocker.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/catalogue/SkinSaver.h"

using DrovaneGames::DrovaneAds::AdRequest;
using DrovaneGames::DrovaneAds::AdsWork;

const std::vector<BodySkinPtr>& FlagContainer::AllBodies() const {
    SkinArray::LoadCatalogue();
    return SkinArray::AllFlags;
}

void FlagContainer::BuyFlagByReward() {
    if (!AdsWork::Manager) {
        Log::Warning("No ad manager: the flag stays locked");
        return;
    }
    auto request = std::make_shared<AdRequest>(c_buyFlagPlacement);
    request->OnReward += [self = Ref<FlagContainer>(this)] {
        if (!self) return;
        self->UnlockBody(SkinSaver::SavedBodyId());
        // Has to follow the unlock, because the menu searches the unlocked list for the flag.
        if (self->_menuSkin) self->_menuSkin->RefreshWornFlag();
    };
    AdsWork::Manager->CallReward(request);
}

void FlagContainer::UnlockBody(int id) {
    // With 10 flags the ids 0 to 9 pass, while -1 and 10 throw, even when no unlocker is set.
    if (id < 0 || size_t(id) >= AllBodies().size()) throw GameError("Body id out of bounds");
    if (_unlocker) _unlocker->OpenFlag(id, false);
}
