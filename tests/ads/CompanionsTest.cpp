// The ad layer's companions: the seconds-since-last-ad counter, reward buttons that wait for a
// loaded ad, the debug load markers, and the return to the boot scene without an ad manager.
#include <gtest/gtest.h>

#include "ads/AdsLoadedObserver.h"
#include "ads/AdsWork.h"
#include "ads/AdsWorkExistanceObserver.h"
#include "ads/AppLovinAdapter.h"
#include "ads/RewardButtonStatus.h"
#include "ads/TimeSinceLastAds.h"
#include "analytics/AnalyticsFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {
using namespace DrovaneGames::DrovaneAds;

// Each test builds a few ad components in the scene of a fresh engine, steps time by frames or
// seconds, and reads the outcome from a counter, a button, an image or the active scene. An ad
// takes half a second to load here, so a test can look both before and after that moment. Scene
// loads and observers get a zero-length tick, which runs a frame without adding to the counted
// time. The seconds counter is static, so the constructor resets it before each test.
class Companions : public AnalyticsFixture {
protected:
    Companions() : AnalyticsFixture([](ServiceSettings& s) { s.ads.loadLatencySeconds = 0.5; }) {
        TimeSinceLastAds::Sec = TimeSinceLastAds::c_startSeconds;
        engine.Scenes().Register("Boot", 0, [](Engine&) {});
        engine.Scenes().Register("Regions", 2, [](Engine&) {});
    }
    // The adapter is added and configured before the manager, and the construction scope stays
    // open until the return value has been formed, so both components exist when it closes.
    AdsWork& Manager() {
        Scene::ConstructionScope scope(scene());
        SceneObject& object = scene().CreateObject("AdsWork");
        AdsSettings ids;
        ids.SdkKey = std::string(86, 'k');
        ids.RewardedUnitId = "00000000000000a1";
        ids.InterstitialUnitId = "00000000000000b2";
        object.AddComponent<AppLovinAdapter>().Configure(ids);
        return object.AddComponent<AdsWork>();
    }
    TimeSinceLastAds& Counter() {
        return scene().CreateObject("Counter").AddComponent<TimeSinceLastAds>();
    }
    // The load is asked for first and the tick then lets it happen, so the new scene is active on
    // return.
    void LoadScene(const std::string& name) {
        engine.Scenes().LoadScene(name);
        engine.Tick(0);
    }
};

// The time scale of 0.5 tells real from game time: 10.05 + 20 real seconds give 30 whole ones,
// while scaled time would give about 15. The counter must also outlive the scene change in
// between.
TEST_F(Companions, CounterCountsRealSecondsAcrossSceneLoads) {
    const Ref<TimeSinceLastAds> counter(Counter());
    engine.RunSeconds(0.1);
    TimeSinceLastAds::Sec = 0;  // an ad was requested
    engine.GetTime().timeScale = 0.5f;
    engine.RunSeconds(10.05);
    LoadScene("Regions");
    engine.RunSeconds(20);
    EXPECT_TRUE(counter);
    EXPECT_EQ(TimeSinceLastAds::Sec, 30);
}

// The extra 0.05 s keeps the fifth second clear of rounding. Two live counters sharing the static
// value would have added 10 instead of 5.
TEST_F(Companions, SecondCounterDestroysItselfAndCountsNothing) {
    Counter();
    const Ref<TimeSinceLastAds> second(Counter());
    engine.RunSeconds(5.05);
    EXPECT_FALSE(second);
    EXPECT_EQ(TimeSinceLastAds::Sec, TimeSinceLastAds::c_startSeconds + 5);
}

TEST_F(Companions, RewardButtonWaitsForALoadedAd) {
    Manager();
    SceneObject& object = scene().CreateObject("Button");
    Button& button = object.AddComponent<Button>();
    object.AddComponent<RewardButtonStatus>();
    SceneObject& forcedObject = scene().CreateObject("Forced");
    Button& forced = forcedObject.AddComponent<Button>();
    forcedObject.AddComponent<RewardButtonStatus>().ForceSkipADCheck = true;
    // Two frames are far less than the half-second load, so the plain button is still off while
    // the forced one is already on.
    engine.Run(2);
    EXPECT_FALSE(button.interactable);
    EXPECT_TRUE(forced.interactable);
    engine.RunSeconds(1);
    EXPECT_TRUE(button.interactable);
}

TEST_F(Companions, LoadMarkerTurnsGreenOnceTheAdLoads) {
    Manager();
    SceneObject& object = scene().CreateObject("Marker");
    Image& icon = object.AddComponent<Image>();
    auto& marker = object.AddComponent<AdsLoadedObserver>();
    marker.SetIcon(&icon);
    engine.Run(1);
    EXPECT_EQ(icon.color, Color(1, 0, 0, 1));
    engine.RunSeconds(1);
    EXPECT_EQ(icon.color, Color(0, 1, 0, 1));
}

TEST_F(Companions, SceneWithoutTheAdManagerGoesBackToBoot) {
    LoadScene("Regions");
    scene().CreateObject("Observer").AddComponent<AdsWorkExistanceObserver>();
    engine.Tick(0);
    EXPECT_EQ(engine.Scenes().ActiveName(), "Boot");
}

// The manager is created before Regions is loaded, so it has to survive the scene change for the
// observer to find it.
TEST_F(Companions, SceneWithTheAdManagerStays) {
    Manager();
    LoadScene("Regions");
    scene().CreateObject("Observer").AddComponent<AdsWorkExistanceObserver>();
    engine.Tick(0);
    EXPECT_EQ(engine.Scenes().ActiveName(), "Regions");
}
}  // namespace
