/*
 * Offers one untaken pack per opening and hands it out when the ad's reward arrives. TryOpen()
 * loads both lists, then OpenPackPanel() draws CurrentPackId, which TakeCurrentPack() later uses
 * to open and record the pack. Ids are positions in AllPacks, so the stored list depends on the
 * catalogue keeping its order.
 */
#include "skins/SkinPackShop.h"

#include <algorithm>
#include <memory>

#include "ads/AdsWork.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SaveStore.h"
#include "skins/PackUnlocker.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/SkinPackDisplay.h"

using DrovaneGames::DrovaneAds::AdRequest;
using DrovaneGames::DrovaneAds::AdsWork;

bool SkinPackShop::ConditionToShow() {
    return UnlockedPacks.size() < AllPacks.size();
}

bool SkinPackShop::TryOpen() {
    SkinArray::LoadCatalogue();
    AllPacks = SkinArray::AllPacks;
    const std::vector<int32_t> stored =
        GetEngine().Saves().LoadIntList(c_unlockedPacksKey, std::vector<int32_t>{});
    UnlockedPacks.assign(stored.begin(), stored.end());
    // The check has to follow the loading, as it compares the sizes of the two lists just filled.
    if (!ConditionToShow()) {
        GetObject().SetActive(false);
        return false;
    }
    OpenPackPanel();
    return true;
}

void SkinPackShop::OpenPackPanel() {
    CurrentPackId = GetLockedPack();
    if (CurrentPackId < 0 || !_displayer) return;
    _displayer->Pack = AllPacks[size_t(CurrentPackId)];
    _displayer->Paint();
}

int SkinPackShop::GetLockedPack() {
    std::vector<int> locked;
    // With five packs and ids 0 and 3 taken, locked becomes {1, 2, 4} and the draw picks one of
    // its three positions.
    for (int id = 0; id < int(AllPacks.size()); ++id)
        if (std::find(UnlockedPacks.begin(), UnlockedPacks.end(), id) == UnlockedPacks.end())
            locked.push_back(id);
    if (locked.empty()) return -1;
    return locked[size_t(GetRandom().Range(0, int(locked.size())))];
}

void SkinPackShop::BuyPack() {
    if (!AdsWork::Manager) {
        Log::Warning("No ad manager: the pack stays closed");
        return;
    }
    auto request = std::make_shared<AdRequest>(c_placement);
    // The reward arrives later, so the handler holds a Ref and checks it in case the shop is gone
    // by then.
    request->OnReward += [self = Ref<SkinPackShop>(this)] {
        if (self) self->TakeCurrentPack();
    };
    AdsWork::Manager->CallReward(request);
}

void SkinPackShop::TakeCurrentPack() {
    // Also covers the -1 that stands for no pack on offer.
    if (CurrentPackId < 0 || size_t(CurrentPackId) >= AllPacks.size()) return;
    if (_packUnlocker) _packUnlocker->OpenPack(*AllPacks[size_t(CurrentPackId)]);
    UnlockedPacks.push_back(CurrentPackId);
    GetEngine().Saves().SaveIntList(
        c_unlockedPacksKey, std::vector<int32_t>(UnlockedPacks.begin(), UnlockedPacks.end()));
}
