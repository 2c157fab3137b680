/*
 * Ties the slots on screen to their records in the preference store. Initialize spawns the slots,
 * fills them from the store and connects the dialog; the public queries and TryAddLootBox run it
 * on demand, so they work before Start. A tap selects a slot in the dialog, whose buttons lead to
 * OpenByTimer or OpenByAds, and the ad path ends in OpenByTimer too. Each change to a slot's box
 * must be made both in the slot and in the store, or the two disagree after a restart.
 */
#include "lootboxes/Shelf.h"

#include <cstdio>

#include "ads/AdsWork.h"
#include "lootboxes/LootBoxDialogWindow.h"
#include "lootboxes/LootBoxesLib.h"
#include "lootboxes/RewardsHandler.h"
#include "lootboxes/ShelfSlot.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"

using DrovaneGames::DrovaneAds::AdRequest;
using DrovaneGames::DrovaneAds::AdsWork;

namespace {

constexpr const char* c_smallIcon = "icon_small";
constexpr const char* c_largeIcon = "icon_large";
constexpr const char* c_obsolete = "Loot box has not been added or obsolete!";

// Slot 0 keeps its box under lb0_Name, lb0_wbReady and lb0_tTime, with lb0_notID for a scheduled
// notification. Changing this form loses the boxes players have stored.
std::string Key(int slot, const char* field) {
    return "lb" + std::to_string(slot) + "_" + field;
}

// The duration form [-][d.]hh:mm:ss.
std::string SpanText(std::chrono::seconds span) {
    long long s = span.count();
    std::string text = s < 0 ? "-" : "";
    if (s < 0) s = -s;
    // The day part is written only from a full day on: 93784 seconds give 1.02:03:04, and 7384
    // give 02:03:04.
    if (s >= 86400) text += std::to_string(s / 86400) + ".";
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", s / 3600 % 24, s / 60 % 60, s % 60);
    return text + clock;
}

// Zero for text that is not a duration.
std::chrono::seconds ParseSpan(const std::string& text) {
    long long days = 0, hours = 0, minutes = 0, seconds = 0;
    const bool negative = !text.empty() && text[0] == '-';
    const char* body = text.c_str() + (negative ? 1 : 0);
    char rest = 0;
    // The trailing %c catches leftover text: it would raise the count to 5, so exactly 4 means
    // that the day form matched to its end.
    if (std::sscanf(body, "%lld.%lld:%lld:%lld%c", &days, &hours, &minutes, &seconds, &rest) != 4) {
        // The failed scan may have put the hours into days: for 02:03:04 it reads 2 before missing
        // the dot. Without this reset, those hours would count as days as well.
        days = 0;
        if (std::sscanf(body, "%lld:%lld:%lld%c", &hours, &minutes, &seconds, &rest) < 3)
            return std::chrono::seconds(0);
    }
    // For 1.02:03:04 this is ((24 + 2) * 60 + 3) * 60 + 4 = 93784 seconds.
    const long long total = ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
    return std::chrono::seconds(negative ? -total : total);
}

}  // namespace

void Shelf::Start() {
    if (!_initialized) Initialize();
}

bool Shelf::HaveEmptySlots() {
    if (!_initialized) Initialize();
    for (const Ref<ShelfSlot>& slot : _slots)
        if (slot && slot->IsEmpty()) return true;
    return false;
}

int Shelf::FilledSlotsCount() {
    if (!_initialized) Initialize();
    int filled = 0;
    for (const Ref<ShelfSlot>& slot : _slots)
        if (slot && !slot->IsEmpty()) ++filled;
    return filled;
}

void Shelf::Initialize() {
    // Set before the steps below, so that a query reaching the shelf while they run does not start
    // a second initialisation.
    _initialized = true;
    SpawnSlots();
    // Needs the spawned slots, since it loads one record for each entry of _slots.
    LoadSavedLootBoxes();
    if (_lootBoxDialogWindow)
        _lootBoxDialogWindow->Subscribe([this] { OpenByTimer(); }, [this] { OpenByAds(); });
    _notificationsManager = MobileNotificationsManager::Handler(GetEngine());
}

void Shelf::SpawnSlots() {
    _slots.clear();
    // Without a template or a parent the shelf has no slots, and so reports no empty ones.
    if (!_shelfSlot || !_slotsOrigin) return;
    for (int i = 0; i < _capacity; ++i) {
        ShelfSlot& slot = _shelfSlot(*_slotsOrigin);
        slot.SubscribeOnClick([this](ShelfSlot& tapped) { OnClickOnSlot(tapped); });
        // The ID equals the index in _slots. LoadSlot goes by the index while saving and removing
        // go by the ID, so both must name the same keys.
        slot.SetSlotID(i);
        _slots.push_back(&slot);
    }
}

void Shelf::LoadSavedLootBoxes() {
    for (int i = 0; i < int(_slots.size()); ++i) LoadSlot(i);
}

// A stored kind the library no longer has is dropped with its keys, so the other slots load
// and the slot can take a new box.
void Shelf::LoadSlot(int slot) {
    std::optional<LootBoxData> box;
    try {
        box = GetSavedLootBox(slot);
    } catch (const GameError& error) {
        Log::Error(error.what());
        RemoveLootBox(slot);
    }
    if (box)
        _slots[size_t(slot)]->SetupAsFilled(*box);
    else
        _slots[size_t(slot)]->SetupAsEmpty();
}

std::optional<LootBoxData> Shelf::GetSavedLootBox(int slot) {
    PreferenceStore& prefs = GetEngine().Prefs();
    const std::string name = prefs.GetString(Key(slot, "Name"));
    // An empty name is the mark of an empty slot; the other keys are not looked at then.
    if (name.empty()) return std::nullopt;
    const DateTime ready =
        DateTime::Parse(prefs.GetString(Key(slot, "wbReady"))).value_or(DateTime());
    const std::chrono::seconds openTime = ParseSpan(prefs.GetString(Key(slot, "tTime")));
    const LootBox* kind = nullptr;
    if (!_lootBoxesLib || !_lootBoxesLib->GetByName(name, kind)) throw GameError(c_obsolete);
    // Only the name and the times are stored. The picture comes from the library, so a changed
    // icon also shows on boxes shelved earlier.
    return LootBoxData(name, kind->Icon, ready, openTime);
}

void Shelf::SaveLootBox(const LootBoxData& data, int atSlot) {
    PreferenceStore& prefs = GetEngine().Prefs();
    prefs.SetString(Key(atSlot, "Name"), data.Name);
    prefs.SetString(Key(atSlot, "wbReady"), data.WouldBeReadyAt.ToString());
    prefs.SetString(Key(atSlot, "tTime"), SpanText(data.TotalTimeToOpen));
}

void Shelf::RemoveLootBox(int atSlot) {
    PreferenceStore& prefs = GetEngine().Prefs();
    prefs.DeleteKey(Key(atSlot, "Name"));
    prefs.DeleteKey(Key(atSlot, "wbReady"));
    prefs.DeleteKey(Key(atSlot, "tTime"));
    const std::string notification = Key(atSlot, "notID");
    // The ID exists only for boxes added with a notification; for others there is nothing to
    // cancel.
    if (!prefs.HasKey(notification)) return;
    const int id = prefs.GetInt(notification);
    prefs.DeleteKey(notification);
    Notifier().CancelNotification(id);
}

bool Shelf::TryAddLootBox(const LootBoxData& data, bool withNotificationOnReady) {
    if (!_initialized) Initialize();
    for (const Ref<ShelfSlot>& slot : _slots) {
        if (!slot || !slot->IsEmpty()) continue;
        slot->SetupAsFilled(data);
        SaveLootBox(data, slot->ID());
        // The notification's ID is stored beside the box so that RemoveLootBox can cancel it, even
        // after a restart.
        if (withNotificationOnReady)
            GetEngine().Prefs().SetInt(
                Key(slot->ID(), "notID"),
                Notifier().ScheduleNotification(c_notificationTitle, c_notificationText,
                                                data.WouldBeReadyAt, c_smallIcon, c_largeIcon));
        return true;
    }
    return false;
}

void Shelf::ClearShelf() {
    for (const Ref<ShelfSlot>& slot : _slots) {
        if (!slot) continue;
        slot->SetupAsEmpty();
        RemoveLootBox(slot->ID());
    }
}

void Shelf::OnClickOnSlot(ShelfSlot& slot) {
    if (slot.IsEmpty() || !_lootBoxDialogWindow) return;
    LootBoxDialogWindow& dialog = *_lootBoxDialogWindow;
    // A tap on a filled slot toggles the dialog: while it is open, a tap on another filled slot
    // closes it rather than switching to that slot.
    if (!dialog.Active()) {
        dialog.Setup(slot, *this);
        dialog.SetActive(true);
    } else {
        dialog.SetActive(false);
    }
}

// Opens the dialog's selected box. It does not look at IsReady, because OpenByAds comes here for
// boxes that are still counting down.
void Shelf::OpenByTimer() {
    if (!_lootBoxDialogWindow || !_lootBoxDialogWindow->SelectedSlot()) return;
    ShelfSlot& slot = *_lootBoxDialogWindow->SelectedSlot();
    if (!slot.Data()) return;
    // A copy, because SetupAsEmpty resets the record that Data refers to.
    const LootBoxData data = *slot.Data();
    // The box leaves the slot and the store before the reward is claimed, so a second press finds
    // nothing to open.
    slot.SetupAsEmpty();
    RemoveLootBox(slot.ID());
    _lootBoxDialogWindow->HideButtons();
    if (!_rewardHandler) return;
    const Ref<LootBoxDialogWindow> dialog = _lootBoxDialogWindow;
    _rewardHandler->ClaimReward(data, [dialog] {
        if (dialog) dialog->SetActive(false);
    });
}

void Shelf::OpenByAds() {
    if (!_lootBoxDialogWindow) return;
    // Hidden while the ad is pending, so the same box cannot be asked for twice; the paths that
    // end without a reward show the buttons again.
    _lootBoxDialogWindow->HideButtons();
    if (!AdsWork::Manager) {
        Log::Warning("Error during watch ads process for chest.");
        _lootBoxDialogWindow->ShowButtons();
        return;
    }
    auto request = std::make_shared<AdRequest>(c_placement);
    const Ref<Shelf> self = this;
    request->OnNotWaited += [self] {
        if (!self) return;
        if (self->_lootBoxDialogWindow) self->_lootBoxDialogWindow->ShowButtons();
        Log::Warning("Error during watch ads process for chest.");
    };
    request->OnReward += [self] {
        if (!self) return;
        Log::Info("Chest has been opened by ads.");
        // The reward is only noted here; the box opens in OnClose, once the ad no longer covers
        // the game.
        self->_shouldPayForAds = true;
    };
    request->OnClose += [self] {
        if (!self) return;
        if (self->_shouldPayForAds) {
            // Cleared first, so that a later ad closed without a reward does not open a box.
            self->_shouldPayForAds = false;
            self->OpenByTimer();
        } else if (self->_lootBoxDialogWindow) {
            self->_lootBoxDialogWindow->ShowButtons();
            self->_lootBoxDialogWindow->SetActive(false);
        }
    };
    AdsWork::Manager->CallReward(request);
}

MobileNotificationsManager& Shelf::Notifier() {
    // Loading a slot can drop an obsolete box and cancel its notification before Initialize has
    // set the manager, hence the creation on demand.
    if (!_notificationsManager)
        _notificationsManager = MobileNotificationsManager::Handler(GetEngine());
    return *_notificationsManager;
}
