/*
 * Takes a pack from the ad request to its unlocked pieces. `BuyPack` holds the pack in the reward
 * callback, so a change of the pack on screen does not alter what is opened, and `OpenPack` turns
 * the pack's three skins into catalogue ids for the unlocker.
 */
#include "skins/PackUnlocker.h"

#include <algorithm>
#include <memory>

#include "ads/AdsWork.h"
#include "events/PopUpsManager.h"
#include "platform/core/Log.h"
#include "skins/MenuSkinChoose.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/SkinUnlocker.h"

using DrovaneGames::DrovaneAds::AdRequest;
using DrovaneGames::DrovaneAds::AdsWork;

namespace {

template <typename Skin>
int IdOf(const std::vector<Skin>& all, const Skin& skin) {
    const auto it = std::find(all.begin(), all.end(), skin);
    // The place in the list serves as the id; a skin that is not listed gives -1.
    return it == all.end() ? -1 : int(it - all.begin());
}

}  // namespace

void PackUnlocker::BuyPack(SkinPackPtr pack) {
    if (!pack) return;
    if (!AdsWork::Manager) {
        Log::Warning("No ad manager: the pack stays closed");
        return;
    }
    auto request = std::make_shared<AdRequest>(c_placement);
    request->OnReward += [self = Ref<PackUnlocker>(this), pack] {
        if (self) self->OpenPack(*pack);
    };
    AdsWork::Manager->CallReward(request);
}

void PackUnlocker::OpenPack(const SkinPack& pack) {
    if (!_unlocker) return;
    SkinArray::Init();
    // Held false across the three unlocks, then set to true whatever it was before.
    _unlocker->ShowMenu = false;
    _unlocker->OpenFlag(IdOf(SkinArray::AllFlags, pack.BodyPackSkin), true);
    _unlocker->OpenHat(IdOf(SkinArray::AllHats, pack.HatPackSkin));
    _unlocker->OpenFace(IdOf(SkinArray::AllFaces, pack.FacePackSkin));
    _unlocker->ShowMenu = true;
    // Refreshed only after all three unlocks, so the menu reads their result; the listeners are
    // told next and the window closes last.
    if (_menu) _menu->UpdateSkin();
    OnPlayerSkinChange.Invoke();
    PopUpsManager::ClosePopUp();
}
