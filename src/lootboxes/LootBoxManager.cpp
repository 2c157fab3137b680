/*
 * Opens loot boxes and hands out their skins. OpenLootBoxByAd plays a rewarded ad and, once it
 * closes with the reward earned, goes on to ClaimReward, which can also be called directly.
 * ClaimReward collects the box's skins that are still locked, lets GiveOne draw from them place by
 * place and starts FadeInIcons for the icons. The flag _shouldPayForAds carries the earned reward
 * from one ad callback to the next.
 */
#include "lootboxes/LootBoxManager.h"

#include <algorithm>

#include "ads/AdsWork.h"
#include "lootboxes/LootBoxesLib.h"
#include "lootboxes/Shelf.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SaveStore.h"
#include "skins/MenuSkinChoose.h"
#include "skins/SkinUnlocker.h"
#include "skins/SkinVisualizer.h"
#include "skins/catalogue/SkinArray.h"

using DrovaneGames::DrovaneAds::AdRequest;
using DrovaneGames::DrovaneAds::AdsWork;

namespace {

constexpr float c_iconDelay = 0.5f;

// The box's skins of one kind the player does not own, each once, in the box's order.
template <typename Skin>
std::vector<Skin> Locked(const std::vector<Skin>& inBox, const std::vector<Skin>& unlocked) {
    std::vector<Skin> out;
    // The second search drops repeats; otherwise a skin listed twice would be likelier to be drawn
    // and could be given twice.
    for (const Skin& skin : inBox)
        if (std::find(unlocked.begin(), unlocked.end(), skin) == unlocked.end() &&
            std::find(out.begin(), out.end(), skin) == out.end())
            out.push_back(skin);
    return out;
}

// An id is the skin's index in the full catalogue list, not in the box. A skin that is not found
// would give the list's size.
template <typename Skin>
int IdOf(const std::vector<Skin>& all, const Skin& skin) {
    return int(std::find(all.begin(), all.end(), skin) - all.begin());
}

// What one box can still give, kind by kind.
struct Candidates {
    std::vector<HatSkinPtr> hats;
    std::vector<FaceSkinPtr> faces;
    std::vector<BodySkinPtr> flags;

    size_t Count() const { return hats.size() + faces.size() + flags.size(); }
};

// Draws one candidate, every one equally likely whatever its kind, unlocks it, shows it on the
// icon and takes it out of the candidates.
void GiveOne(Candidates& left, SkinUnlocker& unlocker, SkinVisualizer* icon, Random& random) {
    // Needs at least one candidate, which ClaimReward checks. The three lists are treated as one
    // row: with 2 hats, 1 face and 3 flags, r = 4 passes the hats (4 - 2 = 2) and the faces (2 - 1
    // = 1) and picks flags[1].
    size_t r = size_t(random.Range(0, int(left.Count())));
    if (r < left.hats.size()) {
        const HatSkinPtr hat = left.hats[r];
        unlocker.OpenHat(IdOf(SkinArray::AllHats, hat));
        if (icon) icon->Visualize(*hat);
        left.hats.erase(left.hats.begin() + std::ptrdiff_t(r));
        return;
    }
    r -= left.hats.size();
    if (r < left.faces.size()) {
        const FaceSkinPtr face = left.faces[r];
        unlocker.OpenFace(IdOf(SkinArray::AllFaces, face));
        if (icon) icon->Visualize(*face);
        left.faces.erase(left.faces.begin() + std::ptrdiff_t(r));
        return;
    }
    r -= left.faces.size();
    const BodySkinPtr flag = left.flags[r];
    unlocker.OpenFlag(IdOf(SkinArray::AllFlags, flag), false);
    if (icon) icon->Visualize(*flag);
    left.flags.erase(left.flags.begin() + std::ptrdiff_t(r));
}

}  // namespace

// Sets aside three skins for each box already on the shelf. For a box of 20 skins with 2 slots
// filled and 10 skins unlocked, 20 - 6 - 10 = 4 allows it; with 14 unlocked the result is 0 and it
// is refused. A full shelf does not change the answer and is reported only through the out
// parameter.
bool LootBoxManager::LootBoxCouldBeAdded(const LootBox& lootBox, bool& shelfContainsEmptySlots) {
    shelfContainsEmptySlots = _shelf && _shelf->HaveEmptySlots();
    const int reserved = 3 * (_shelf ? _shelf->FilledSlotsCount() : 0);
    const int unlocked = SkinUnlocker::UnlockedFlags() + SkinUnlocker::UnlockedHats() +
                         SkinUnlocker::UnlockedFaces();
    return lootBox.SkinCount() - reserved - unlocked > 0;
}

void LootBoxManager::PutLootBoxToShelf(const LootBoxData& lootBoxData) {
    if (_shelf) _shelf->TryAddLootBox(lootBoxData, true);
}

void LootBoxManager::OpenLootBoxByAd(const LootBoxData& lootBox,
                                     std::function<void()> onDisplayCallback,
                                     std::function<void()> onNoReward) {
    // Without an ad manager both callbacks still run, so the caller learns that the ad is over and
    // gave nothing.
    if (!AdsWork::Manager) {
        Log::Warning("Error during watch ads process for chest.");
        if (onDisplayCallback) onDisplayCallback();
        if (onNoReward) onNoReward();
        return;
    }
    auto request = std::make_shared<AdRequest>(c_placement);
    // The ad callbacks run later, so they hold a Ref to check that the manager still exists, and
    // their own copy of the box.
    const Ref<LootBoxManager> self = this;
    request->OnDisplay += [onDisplayCallback] {
        if (onDisplayCallback) onDisplayCallback();
    };
    // Only notes that the reward was earned; the skins are given in OnClose, which relies on this
    // having run first.
    request->OnReward += [self] {
        if (self) self->_shouldPayForAds = true;
    };
    request->OnClose += [self, lootBox, onNoReward] {
        if (!self) return;
        if (!self->_shouldPayForAds) {
            if (onNoReward) onNoReward();
            return;
        }
        // Cleared before claiming, so the next ad cannot pay out on this one's reward.
        self->_shouldPayForAds = false;
        Log::Info("Chest has been opened by ads.");
        self->ClaimReward(lootBox, nullptr);
    };
    request->OnNotWaited += [self, onDisplayCallback, onNoReward] {
        Log::Warning("Error during watch ads process for chest.");
        if (self) self->_shouldPayForAds = false;
        if (onDisplayCallback) onDisplayCallback();
        if (onNoReward) onNoReward();
    };
    AdsWork::Manager->CallReward(request);
}

void LootBoxManager::ClaimReward(const LootBoxData& lootBoxData,
                                 std::function<void()> closeWindowsCallback) {
    const LootBox* box = nullptr;
    // Checked before the window opens, so an unknown box changes nothing on screen or in the save.
    if (!_allLootboxes || !_allLootboxes->GetByName(lootBoxData.Name, box))
        throw GameError("Loot box has not been added or obsolete!");
    if (_openLootBoxWindow) _openLootBoxWindow->SetActive(true);
    // The box's skins are unlocked in the save file with one write.
    SaveStore::Batch oneWrite(GetEngine().Saves());
    // Comes before the SkinArray lists are read, both here and by IdOf in GiveOne.
    SkinArray::Init();
    Candidates left{Locked(box->HatSkins, SkinArray::UnlockedHats),
                    Locked(box->FaceSkins, SkinArray::UnlockedFaces),
                    Locked(box->BodySkins, SkinArray::UnlockedFlags)};
    std::vector<Ref<SkinVisualizer>> shown;
    int given = 0;
    for (size_t i = 0; i < size_t(c_rewardPlaces); ++i) {
        SkinVisualizer* icon =
            i < _rewardVisualizers.size() ? _rewardVisualizers[i].Get() : nullptr;
        // GiveOne shrinks the candidates, so a box can run dry partway: with 1 locked skin the
        // first place gets it and the later icons are hidden.
        if (left.Count() == 0) {
            if (icon) icon->GetObject().SetActive(false);
            Log::Warning("Not enough locked skins. Nothing to give as reward.");
            continue;
        }
        if (icon) {
            icon->GetObject().SetActive(true);
            // Starts invisible, as FadeInIcons brings the icons in one after another.
            icon->SetAlpha(0);
            shown.push_back(icon);
        }
        if (!_skinUnlocker) continue;
        // A place without an icon still unlocks its skin.
        GiveOne(left, *_skinUnlocker, icon, GetRandom());
        ++given;
    }
    // If nothing was unlocked, the fade, the callback and the event are all skipped.
    if (given == 0) return;
    StartRoutine(FadeInIcons(std::move(shown)));
    if (_menuSkinChoose) _menuSkinChoose->UpdateSwitchButtons();
    if (closeWindowsCallback) closeWindowsCallback();
    OnBoxOpened.Invoke(lootBoxData);
}

void LootBoxManager::CloseOpenLootBoxWindow() {
    if (_openLootBoxWindow) _openLootBoxWindow->SetActive(false);
}

// Takes the list by value so that the coroutine owns it after ClaimReward has returned. Each icon
// waits half a second and fades for about one, so three take roughly 4.5 seconds.
Routine LootBoxManager::FadeInIcons(std::vector<Ref<SkinVisualizer>> icons) {
    for (const Ref<SkinVisualizer>& icon : icons) {
        co_await Wait::Seconds(c_iconDelay);
        for (float t = 0; t <= 1;) {
            t += GetEngine().GetTime().deltaTime;
            // The Ref is tested on each frame because the icon may be gone after a wait. The clamp
            // ends the fade at full alpha: frames of 0.4 s give 0.4, 0.8 and 1.
            if (icon) icon->SetAlpha(std::min(t, 1.0f));
            co_await Wait::Frame();
        }
    }
}
