// The world map with its map events and the nuke as the game's scene builds them, on a small
// hand-made map: the player's one province "Home 0" next to the target "East 0" of country 1,
// which six provinces of several owners surround at the same distance; further away the rest
// of the countries. A fake ad manager stands in for the ad network.
#pragma once

#include <string>

#include "../worldmap/campaign/CampaignFixture.h"
#include "ads/FakeAdComponents.h"
#include "events/PopUpsManager.h"
#include "scenes/MapEventWindows.h"

class Button;
class MapEvent;
class PopUp;
class NukeSystem;
class PopUpsManager;

class MapEventFixture : public CampaignFixture {
protected:
    static constexpr int c_vikings = 4;

    MapEventFixture();

    // The event's window of that name, or of the live scene.
    template <typename T>
    T& Event(const std::string& name) {
        for (const Ref<MapEvent>& event : events.events)
            if (event && event->GetObject().Name() == name) return dynamic_cast<T&>(*event);
        throw GameError("No event " + name);
    }
    NukeSystem& Nuke() { return *events.nuke; }
    PopUpsManager& PopUps();
    // The rewarded ads the fake network is asked for, and the end of the one on screen.
    AdFakes::FakeRewarded& Ads() { return *_rewarded; }
    // The player's buttons: lets the attack buttons appear (one a frame), then taps the one on
    // the province.
    void TapAttackButtonOn(const ProvincePtr& province);
    bool OnScreen(const PopUp& popUp) { return PopUps().CurrentPopUp() == &popUp; }
    // The window's button of that name, pressed as the player presses it.
    static Button& ButtonOf(const PopUp& popUp, const std::string& name);
    static void Press(const PopUp& popUp, const std::string& name);
    // The owner a reload reads back from the stored records.
    int StoredOwner(const std::string& region, size_t index);

    MapEventWindows::Parts events;

private:
    void MakeAds();
    AdFakes::FakeRewarded* _rewarded = nullptr;
};
