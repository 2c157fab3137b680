// The game's reward handler: opening a box unlocks up to three skins drawn among the box's skins
// the player does not own yet and reveals them in the opened-box window. Also opens a box after
// a rewarded ad, puts boxes on the shelf, and tells whether there is room to offer another.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "lootboxes/RewardsHandler.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class LootBox;
class LootBoxesLib;
class MenuSkinChoose;
class SceneObject;
class Shelf;
class SkinUnlocker;
class SkinVisualizer;

class LootBoxManager final : public RewardsHandler {
public:
    static constexpr const char* c_placement = "lootBox_reward";
    static constexpr int c_rewardPlaces = 3;

    // Set in the scene.
    Ref<Shelf> _shelf;
    Ref<SkinUnlocker> _skinUnlocker;
    Ref<MenuSkinChoose> _menuSkinChoose;
    Ref<SceneObject> _openLootBoxWindow;
    std::vector<Ref<SkinVisualizer>> _rewardVisualizers;
    std::shared_ptr<const LootBoxesLib> _allLootboxes;
    // Fired once a box's rewards are drawn and shown: the scene puts the box's rarity picture up.
    Event<const LootBoxData&> OnBoxOpened;

    // Whether the locked skins the box can still give outnumber the three each shelved box
    // holds back; `shelfContainsEmptySlots` tells whether the shelf has a free slot.
    bool LootBoxCouldBeAdded(const LootBox& lootBox, bool& shelfContainsEmptySlots);
    void PutLootBoxToShelf(const LootBoxData& lootBoxData);
    // A rewarded ad first; the box opens when a rewarded ad closes. `onDisplayCallback` runs
    // when the ad shows, and when the player gives up waiting; `onNoReward` when the ad ends
    // without reward or is given up, so the caller can release its window.
    void OpenLootBoxByAd(const LootBoxData& lootBox, std::function<void()> onDisplayCallback,
                         std::function<void()> onNoReward = nullptr);
    void ClaimReward(const LootBoxData& lootBoxData,
                     std::function<void()> closeWindowsCallback) override;
    void CloseOpenLootBoxWindow();

private:
    Routine FadeInIcons(std::vector<Ref<SkinVisualizer>> icons);

    bool _shouldPayForAds = false;
};
