// The offer of one loot box, a window of the pop-up queue: open it now (free the very first
// time, else by watching an ad) or put it on the shelf for later; when the shelf is full, the
// overflow variant offers to open it by ad or lose it.
#pragma once

#include <optional>

#include "events/PopUp.h"
#include "lootboxes/LootBox.h"
#include "lootboxes/LootBoxData.h"
#include "platform/core/Ref.h"

class Button;
class GameStateManager;
class LootBoxManager;
class SceneObject;

class LootBoxOfferWindow final : public PopUp {
public:
    static constexpr const char* c_firstChestKey = "FirstLootBoxOpened";

    // Set in the scene.
    Ref<LootBoxManager> _manager;
    Ref<GameStateManager> _gameStateManager;
    Ref<Button> _loseItButton;
    Ref<SceneObject> _overflowWindow;
    Ref<Button> _laterButton;
    Ref<Button> _openItWithADNormal;
    Ref<Button> _openItForFree;
    Ref<Button> _openItWithADOverflow;
    bool _openFirstChestForFree = true;
    LootBox _lootBox;

    bool FirstChestAlreadyOpened() const;
    void SetFirstChestAlreadyOpened(bool value);
    bool ShelfOverflow() const { return _shelfOverflow; }

    bool ConditionToShow() override;
    bool TryOpen() override;
    void OpenForDebugMode();
    void OpenLootBoxByADS();
    void OpenLootBoxForFree();
    void SaveLootBoxToShelf();
    void LoseIt();
    void CloseOffer();

private:
    void Awake() override;
    void OnEnable() override;
    LootBoxData NewRecord() const;
    static void Show(const Ref<Button>& button, bool shown);

    bool _shelfOverflow = false;
};
