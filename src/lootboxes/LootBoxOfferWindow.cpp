/*
 * Decides which form a loot box offer takes and how it ends. TryOpen records whether the shelf
 * lacks a free slot, and OnEnable reads that flag to swap to the overflow window or to choose
 * between the free and the later button. The handlers that open or keep the box build a fresh
 * record and hand it to the manager. Saving or losing the box also frees the pop-up queue, while
 * opening it leaves that to the claim button of the opened-box window.
 */
#include "lootboxes/LootBoxOfferWindow.h"

#include "events/PopUpsManager.h"
#include "lootboxes/LootBoxManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "worldmap/model/GameStateManager.h"

void LootBoxOfferWindow::Awake() {
    if (_loseItButton) _loseItButton->onClick.AddListener([this] { LoseIt(); });
    if (_laterButton) _laterButton->onClick.AddListener([this] { SaveLootBoxToShelf(); });
    if (_openItWithADNormal)
        _openItWithADNormal->onClick.AddListener([this] { OpenLootBoxByADS(); });
    if (_openItWithADOverflow)
        _openItWithADOverflow->onClick.AddListener([this] { OpenLootBoxByADS(); });
    if (_openItForFree) _openItForFree->onClick.AddListener([this] { OpenLootBoxForFree(); });
}

bool LootBoxOfferWindow::FirstChestAlreadyOpened() const {
    return GetEngine().Prefs().GetInt(c_firstChestKey, 0) == 1;
}

void LootBoxOfferWindow::SetFirstChestAlreadyOpened(bool value) {
    GetEngine().Prefs().SetInt(c_firstChestKey, value ? 1 : 0);
}

bool LootBoxOfferWindow::ConditionToShow() {
    bool hasEmptySlot = false;
    return _manager && _manager->LootBoxCouldBeAdded(_lootBox, hasEmptySlot);
}

bool LootBoxOfferWindow::TryOpen() {
    bool hasEmptySlot = false;
    const bool room = _manager && _manager->LootBoxCouldBeAdded(_lootBox, hasEmptySlot);
    // The flag starts false, so without a manager the shelf counts as full.
    _shelfOverflow = !hasEmptySlot;
    return room;
}

void LootBoxOfferWindow::OpenForDebugMode() {
    bool hasEmptySlot = false;
    if (_manager) _manager->LootBoxCouldBeAdded(_lootBox, hasEmptySlot);
    // Must be set before the object is activated, because OnEnable reads it.
    _shelfOverflow = !hasEmptySlot;
    GetObject().SetActive(true);
}

void LootBoxOfferWindow::OnEnable() {
    if (_shelfOverflow) {
        if (_overflowWindow) _overflowWindow->SetActive(true);
        // The menu state set here lasts until CloseOffer switches back to the region.
        if (_gameStateManager) _gameStateManager->SetMenu();
        GetObject().SetActive(false);
        return;
    }
    // Without the free first box, both buttons keep the visibility they already had.
    if (!_openFirstChestForFree) return;
    const bool opened = FirstChestAlreadyOpened();
    // One button excludes the other: the first box can only be opened, not shelved, through this
    // pair.
    Show(_openItForFree, !opened);
    Show(_laterButton, opened);
}

LootBoxData LootBoxOfferWindow::NewRecord() const {
    // The current time is read when a button is pressed, so time spent looking at the offer does
    // not count towards the open time.
    return LootBoxData::StartingAt(_lootBox.Name, _lootBox.Icon, _lootBox.OpenTime.Span(),
                                   GetEngine().Now());
}

// An ad that ends without reward, or one given up on, ends the offer as losing it does.
void LootBoxOfferWindow::OpenLootBoxByADS() {
    if (!_manager) return;
    // The callback runs later, when this window may be gone, so it holds a Ref and tests it.
    const Ref<LootBoxOfferWindow> self = this;
    _manager->OpenLootBoxByAd(
        NewRecord(),
        [self] {
            if (self) self->CloseOffer();
        },
        [] { PopUpsManager::ClosePopUp(); });
}

void LootBoxOfferWindow::OpenLootBoxForFree() {
    if (_manager) _manager->ClaimReward(NewRecord(), nullptr);
    CloseOffer();
    SetFirstChestAlreadyOpened(true);
}

void LootBoxOfferWindow::SaveLootBoxToShelf() {
    if (_manager) _manager->PutLootBoxToShelf(NewRecord());
    CloseOffer();
    PopUpsManager::ClosePopUp();
}

void LootBoxOfferWindow::LoseIt() {
    CloseOffer();
    PopUpsManager::ClosePopUp();
}

// Leaves the pop-up queue alone; a caller that ends the offer without opening a box must call
// ClosePopUp itself.
void LootBoxOfferWindow::CloseOffer() {
    if (_overflowWindow) _overflowWindow->SetActive(false);
    GetObject().SetActive(false);
    if (_gameStateManager) _gameStateManager->SetRegion();
}

void LootBoxOfferWindow::Show(const Ref<Button>& button, bool shown) {
    if (button) button->GetObject().SetActive(shown);
}
