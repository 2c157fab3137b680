/*
 * Draws locked flags through the unlocker, paints their sprites and unlocks the same ids once a
 * rewarded ad pays out. `_ballsId` carries the draw from `TryOpen` to `OpenSkins`, so the ids
 * unlocked are the ones last drawn.
 */
#include "skins/FlagComplectPanel.h"

#include <memory>

#include "ads/AdsWork.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "services/PopUpsManager.h"
#include "skins/FlagContainer.h"
#include "skins/SkinSystem.h"
#include "skins/SkinUnlocker.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/catalogue/SkinSaver.h"

using DrovaneGames::DrovaneAds::AdRequest;
using DrovaneGames::DrovaneAds::AdsWork;

bool FlagComplectPanel::ConditionToShow() {
    SkinArray::Init();
    for (int id = 0; id < int(SkinArray::AllFlags.size()); ++id)
        if (!SkinSaver::IsUnlockedFlag(id)) return true;
    return false;
}

bool FlagComplectPanel::TryOpen() {
    if (!ConditionToShow() || !_unlocker) {
        GetObject().SetActive(false);
        return false;
    }
    // Cleared first, so that no id of an earlier opening is left over from before the draw.
    _ballsId = {};
    _unlocker->GetLockedFlag(_ballsId);
    for (size_t i = 0; i < _ballFlags.size(); ++i)
        if (_ballFlags[i]) _ballFlags[i]->sprite = SkinArray::AllFlags[size_t(_ballsId[i])]->Flag;
    return true;
}

void FlagComplectPanel::OpenWithReward() {
    if (!AdsWork::Manager) {
        Log::Warning("No ad manager: the flags stay locked");
        return;
    }
    auto request = std::make_shared<AdRequest>(c_placement);
    request->OnDisplay += [] { PopUpsManager::ClosePopUp(); };
    // The window is already told to close when the ad displays, so the reward can come after it;
    // the reference is tested before use.
    request->OnReward += [self = Ref<FlagComplectPanel>(this)] {
        if (self) self->OpenSkins();
    };
    AdsWork::Manager->CallReward(request);
}

void FlagComplectPanel::OpenSkins() {
    if (!_flags) return;
    for (int id : _ballsId) _flags->UnlockBody(id);
    // Runs once, after the whole set has been handed over for unlocking.
    SkinSystem::UpdatePlayerSkin();
}
