// A fresh engine on the game's real catalogue with a stopped clock, a shelf of three slots made
// in code with its dialog, a box kind of the catalogue's skins in its library, and a reward
// handler that records the boxes it is given.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ads/AdsWork.h"
#include "ads/FakeAdComponents.h"
#include "lootboxes/LootBoxDialogWindow.h"
#include "lootboxes/LootBoxesLib.h"
#include "lootboxes/RewardsHandler.h"
#include "lootboxes/Shelf.h"
#include "lootboxes/ShelfSlot.h"
#include "platform/services/Services.h"
#include "platform/store/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "skins/AppMetricSkinTrack.h"
#include "skins/SkinFixture.h"
#include "skins/SkinUnlocker.h"

// Runs `close` within the claim itself, so a test can look at the shelf and the dialog right after
// the click, with no reward window to wait for. An empty `close` is accepted.
class RecordingHandler final : public RewardsHandler {
public:
    void ClaimReward(const LootBoxData& lootBox, std::function<void()> close) override {
        claimed.push_back(lootBox.Name);
        if (close) close();
    }
    std::vector<std::string> claimed;
};

// The constructor sets up just the clock, the skins and the library. Shelf, ads and unlocker come
// from the Make methods, so a test can write stored boxes to the preferences before the shelf
// starts and reads them. The pointers below stay null until the matching method has run.
class LootBoxFixture : public SkinFixture {
protected:
    static constexpr const char* c_kind = "Test Chest";

    LootBoxFixture() {
        auto clockOwner = std::make_unique<FixedClock>(DateTime::FromLocal(2026, 3, 14, 12, 0, 0));
        // The raw pointer is taken before the move, since the engine owns the clock from then on
        // and the tests still need to read its time.
        clock = clockOwner.get();
        engine.SetClock(std::move(clockOwner));
        SkinArray::Init();
        auto lib = std::make_shared<LootBoxesLib>();
        LootBox kind;
        kind.Name = c_kind;
        kind.OpenTime = {1, 30, 0};
        lib->_boxes.push_back(kind);
        library = lib;
    }

    // The shelf and its dialog, made as a scene builder makes them; started after one frame.
    Shelf& MakeShelf() {
        UiBuilder canvas = UiBuilder::MakeCanvas(scene(), "Shelf");
        {
            // The scope covers the wiring and ends before the frame below runs, so the components
            // have their fields set by the time that frame starts them.
            Scene::ConstructionScope scope(scene());
            dialog = &MakeDialog(canvas);
            shelf = &canvas.Object().AddComponent<Shelf>();
            shelf->_lootBoxesLib = library;
            shelf->_slotsOrigin = &canvas.Object();
            // The shelf calls this to get a slot. It captures nothing, so it may outlive this
            // method. The slot sits on the button's own object, and the box panel, timer and bar
            // are built beneath it.
            shelf->_shelfSlot = [](SceneObject& parent) -> ShelfSlot& {
                UiBuilder row(parent);
                Button& button = row.Button("Slot");
                auto& slot = button.GetObject().AddComponent<ShelfSlot>();
                UiBuilder face(button.GetObject());
                slot._lootBoxUiOrigin = &face.Panel("Box").Object();
                slot._tillOpenBoxTimerText = &face.Label("Timer", "");
                slot._tillOpenBoxTimerFiller = &face.Image("Bar");
                return slot;
            };
            shelf->_lootBoxDialogWindow = dialog;
            handler = &scene().CreateObject("Handler").AddComponent<RecordingHandler>();
            shelf->_rewardHandler = handler;
        }
        Frames(1);
        return *shelf;
    }

    // The component sits on the outer panel and shows or hides the inner one. Name, countdown and
    // buttons are children of the inner panel, so they vanish with it while the component's own
    // object stays active.
    LootBoxDialogWindow& MakeDialog(UiBuilder& canvas) {
        UiBuilder& window = canvas.Panel("Dialog");
        auto& made = window.Object().AddComponent<LootBoxDialogWindow>();
        made._window = &window.Panel("Window").Object();
        UiBuilder content(*made._window);
        made._lootBoxName = &content.Label("Name", "");
        made._lootBoxTimer = &content.Label("Countdown", "");
        made._openByAds = &content.Button("OpenByAds");
        made._openByTimerExpired = &content.Button("OpenByTimer");
        made._closeWindow = &content.Button("Close");
        made._window->SetActive(false);
        return made;
    }

    // A box of the test kind waiting `openSeconds` from now.
    LootBoxData Box(int openSeconds) const {
        // Counted from the stopped clock, so the ready time does not depend on how long the test
        // takes; Box(0) is due at once.
        return LootBoxData::StartingAt(c_kind, nullptr, std::chrono::seconds(openSeconds),
                                       clock->Now());
    }

    // Runs no frame itself, so the caller has to: either through a MakeShelf that follows or with
    // Frames(1). The returned fake lets the test say when an ad is loaded and how it ends.
    AdFakes::FakeRewarded& MakeAds() {
        Scene::ConstructionScope scope(scene());
        SceneObject& object = scene().CreateObject("AdsWork");
        object.AddComponent<AdFakes::FakeAdapter>();
        auto& rewarded = object.AddComponent<AdFakes::FakeRewarded>();
        object.AddComponent<DrovaneGames::DrovaneAds::AdsWork>();
        return rewarded;
    }

    // Unlike MakeAds this runs a frame before it returns, so the unlocker can be used at once. A
    // second call would make another object and point `unlocker` at that one.
    SkinUnlocker& MakeUnlocker() {
        SceneObject& object = scene().CreateObject("Unlocker");
        object.AddComponent<AppMetricSkinTrack>();
        unlocker = &object.AddComponent<SkinUnlocker>();
        Frames(1);
        return *unlocker;
    }

    // Counts from 0 and needs MakeShelf to have run, as `shelf` is null before it.
    ShelfSlot& Slot(int i) { return *shelf->Slots()[size_t(i)]; }
    PreferenceStore& Prefs() { return engine.Prefs(); }
    INotifications& Notifications() { return *engine.GetServices().notifications; }

    // None of the raw pointers here owns anything: the clock belongs to the engine and the
    // components to the scene.
    FixedClock* clock = nullptr;
    std::shared_ptr<const LootBoxesLib> library;
    Shelf* shelf = nullptr;
    LootBoxDialogWindow* dialog = nullptr;
    RecordingHandler* handler = nullptr;
    SkinUnlocker* unlocker = nullptr;
};
