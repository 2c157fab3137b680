// The loot box shelf: a row of slots where boxes wait for their open time to run out. Keeps its
// boxes in the preference store so they survive restarts, tells the player by a local
// notification when a box is ready, and opens boxes through its reward handler once ready or
// early after a rewarded ad.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lootboxes/LootBoxData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "services/MobileNotificationsManager.h"

class LootBoxDialogWindow;
class LootBoxesLib;
class RewardsHandler;
class SceneObject;
class ShelfSlot;

class Shelf final : public Component {
public:
    static constexpr const char* c_placement = "chest_reward";
    static constexpr const char* c_notificationTitle = "Chest is ready!";
    static constexpr const char* c_notificationText =
        "Your chest is ready, come back to open it and try your luck!";

    // Set in the scene.
    int _capacity = 3;
    std::shared_ptr<const LootBoxesLib> _lootBoxesLib;
    Ref<SceneObject> _slotsOrigin;
    // The slot template: makes one slot under the given parent.
    std::function<ShelfSlot&(SceneObject& parent)> _shelfSlot;
    Ref<LootBoxDialogWindow> _lootBoxDialogWindow;
    Ref<RewardsHandler> _rewardHandler;

    // Both initialise the shelf first when that has not happened yet.
    bool HaveEmptySlots();
    int FilledSlotsCount();
    // Puts the box into the first empty slot and stores it; false when the shelf is full.
    bool TryAddLootBox(const LootBoxData& data, bool withNotificationOnReady);
    void ClearShelf();

    // The box stored for a slot, none for an empty one; a kind the library does not know is
    // an error.
    std::optional<LootBoxData> GetSavedLootBox(int slot);
    void SaveLootBox(const LootBoxData& data, int atSlot);
    // Forgets the slot's stored box and cancels its notification if one is pending.
    void RemoveLootBox(int atSlot);

    void Initialize();
    void SpawnSlots();
    void LoadSavedLootBoxes();
    void OnClickOnSlot(ShelfSlot& slot);
    void OpenByTimer();
    void OpenByAds();

    const std::vector<Ref<ShelfSlot>>& Slots() const { return _slots; }

private:
    void Start() override;
    void LoadSlot(int slot);
    MobileNotificationsManager& Notifier();

    std::unique_ptr<MobileNotificationsManager> _notificationsManager;
    std::vector<Ref<ShelfSlot>> _slots;
    bool _initialized = false;
    bool _shouldPayForAds = false;
};
