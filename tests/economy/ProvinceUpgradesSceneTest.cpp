// The province upgrades in the real "Regions" scene, played with taps: the markers on the
// player's provinces and the attackable ones, a tap that selects a province and opens its panel,
// a power level bought for money and kept in the region's record, a second tap that closes the
// panel, and a stored level past the top read as the top and shown as "max".
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/GameManager.h"
#include "economy/Money.h"
#include "economy/UpgradeDisplayer.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SaveStoreRecords.h"
#include "platform/ui/UiElements.h"
#include "scenes/RegionsScene.h"
#include "scenes/RegionsSceneFixture.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/ProvinceStatDisplay.h"
#include "worldmap/ProvinceUpgradeSystem.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/WorldMapKeys.h"

using Tamber::Balance::GameManager;

namespace {

// Plays the map through screen taps and reads the result from the interface, the money and the
// saved record. The constructor writes the level, the passed tutorial and 1000 money before the
// map is opened; a test that needs another level replaces it before loading the scene. The lookups
// by name throw when nothing matches, which fails the test with the missing name.
class ProvinceUpgradesScene : public RegionsSceneFixture {
protected:
    ProvinceUpgradesScene() {
        Level::SetCurrent(2);
        // This level's start has been seen: no gift window covers the map, and its province
        // power tutorial is passed.
        engine.Prefs().SetInt("PREV_LEVEL", 2);
        engine.Saves().SaveBool("TutorialProvinceUpgrade-t-passsed", true);
        engine.Prefs().SetInt(Money::c_moneyKey, 1000);
    }
    ProvinceStatDisplay& MarkerOf(const std::string& province) {
        // A marker reference may be empty, so it is tested before its province is read.
        for (const Ref<ProvinceStatDisplay>& marker : System().Markers())
            if (marker && marker->TargetProvince->Name() == province) return *marker;
        throw std::runtime_error("no marker on " + province);
    }
    std::string FirstProvince() { return RegionNamed(c_country).Provinces.front()->Name(); }
    Region& RegionNamed(const std::string& name) {
        for (const Ref<Region>& region : RegionFractionsSystem::Instance->Regions)
            if (region->Name() == name) return *region;
        throw std::runtime_error("no region " + name);
    }

    // Lists the elements anew for each tap, since panels open and close between taps. The list has
    // to stay alive while the found element is used, as that is a pointer into it. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void Click(const std::string& name) {
        const auto elements = UiElements::List(engine);
        const UiElementInfo* element = UiElements::Find(elements, name);
        ASSERT_TRUE(element) << name;
        TapScreen(element->screenRect.Center());
    }
};

TEST_F(ProvinceUpgradesScene, MarkersStandOnThePlayersAndTheAttackableProvinces) {
    OpenMap();
    const auto& markers = System().Markers();
    ASSERT_FALSE(markers.empty());
    // The player's own provinces come first in the list; the check below then finds at least one
    // marker on a province of someone else.
    EXPECT_EQ(markers.front()->TargetProvince->Fraction, c_player);
    EXPECT_TRUE(std::ranges::any_of(markers, [](const Ref<ProvinceStatDisplay>& marker) {
        return marker->TargetProvince->Fraction != c_player;
    }));
    for (const Ref<ProvinceStatDisplay>& marker : markers)
        EXPECT_TRUE(marker->GetObject().ActiveInHierarchy()) << marker->TargetProvince->Name();
}

TEST_F(ProvinceUpgradesScene, TheMarkersWaitForLevelTwo) {
    // Replaces the level 2 of the constructor, and so has to come before the map opens. The
    // markers are still made at level 1, but stay inactive.
    Level::SetCurrent(1);
    OpenMap();
    ASSERT_FALSE(System().Markers().empty());
    EXPECT_FALSE(System().Markers().front()->GetObject().ActiveInHierarchy());
}

TEST_F(ProvinceUpgradesScene, ATapOpensThePanelAndAPowerLevelIsBoughtAndStored) {
    OpenMap();
    ProvinceStatDisplay& marker = MarkerOf(FirstProvince());
    // Holds the province itself, so the checks after the second tap do not depend on the marker or
    // on the selection, which is cleared by then.
    const ProvincePtr province = marker.TargetProvince;
    // Taken before the tap, because selecting the province changes its colour and closing the
    // panel has to bring this one back.
    const Color before = province->ProvinceSprite->color;
    TapMarker(marker);
    ASSERT_EQ(System().CurrnetProvince(), province);
    EXPECT_TRUE(System().PanelShown());
    EXPECT_NE(province->ProvinceSprite->color, before);
    ASSERT_TRUE(Shown("ProvincePower"));
    EXPECT_EQ(Shown("ProvincePower")->Label(), "100");

    Click("ProvincePower");
    // 1000 less the 100 of level 0; the button then asks 200 for the next level.
    EXPECT_EQ(Money::MoneyCount(), 900);
    EXPECT_EQ(province->PowerLevel(), 1);
    // Reads the record back from the save store rather than from the region in memory, which shows
    // that the purchase was written. With nothing stored the default record comes back, and its
    // empty list is caught before at(0) is reached.
    const SaveDataRegion stored =
        LoadRecord(engine.Saves(), WorldMapKeys::RegionSaveData(c_country), SaveDataRegion{});
    ASSERT_FALSE(stored.ProvPower.empty());
    EXPECT_EQ(stored.ProvPower.at(0), 1);
    EXPECT_EQ(Shown("ProvincePower")->Label(), "200");
    // The marker shows its star and has grown.
    EXPECT_EQ(marker.SpriteTransf->GetTransform().LocalScale().x,
              ProvinceStatDisplay::BodyScale(1, 0));

    // Tapping the selected province again clears the selection. The colour is compared with a
    // small tolerance, so that rounding on the way back does not count as a difference.
    TapMarker(marker);
    EXPECT_EQ(System().CurrnetProvince(), nullptr);
    EXPECT_FALSE(System().PanelShown());
    const Color after = province->ProvinceSprite->color;
    EXPECT_NEAR(after.r, before.r, 1e-5f);
    EXPECT_NEAR(after.g, before.g, 1e-5f);
    EXPECT_NEAR(after.b, before.b, 1e-5f);
}

// At level 0 the map's start begins the first battle by itself.
TEST_F(ProvinceUpgradesScene, ABattleHidesTheMoneyBarItsButtonsAndTheMarkers) {
    Level::SetCurrent(0);
    engine.Scenes().LoadScene(RegionsScene::Name);
    Frames(2);
    Seconds(1);
    // Makes sure a battle has really begun, as otherwise the hidden elements below would say
    // nothing about battles.
    ASSERT_TRUE(GameManager::CurrentRegion);
    EXPECT_FALSE(Shown("OpenUpgrades"));
    EXPECT_FALSE(Shown("MoneyText"));
    for (const Ref<ProvinceStatDisplay>& marker : System().Markers())
        EXPECT_FALSE(marker->GetObject().ActiveInHierarchy());
}

TEST_F(ProvinceUpgradesScene, TheUpgradePanelBuysAProductionLevel) {
    OpenMap();
    // With 1000 money the first levels at 100 are within reach, so the hint on the map is showing.
    ASSERT_TRUE(Shown("UpgradeAffordable"));
    Click("OpenUpgrades");
    ASSERT_TRUE(Shown("UpgradeProduction"));
    EXPECT_EQ(Shown("UpgradeProductionValue")->Label(), "1 Unit/sec");
    Click("UpgradeProduction");
    // One tap changes the stored level, the money and both labels: the price goes from 100 to 190
    // and the value from 1 to 1.05.
    EXPECT_EQ(engine.Prefs().GetInt("Production_Upgrade"), 1);
    EXPECT_EQ(Money::MoneyCount(), 900);
    EXPECT_EQ(Shown("UpgradeProduction")->Label(), "190");
    EXPECT_EQ(Shown("UpgradeProductionValue")->Label(), "1.05 Unit/sec");
    Click("CloseUpgrades");
    EXPECT_FALSE(Shown("UpgradeProduction"));
}

TEST_F(ProvinceUpgradesScene, AStoredSixReadsFiveAndThePowerButtonShowsMax) {
    // The level past the top has to be stored before the map opens, since the regions are read
    // from their records then.
    ChooseCountry(6);
    OpenMap();
    ProvinceStatDisplay& marker = MarkerOf(FirstProvince());
    EXPECT_EQ(marker.TargetProvince->PowerLevel(), 5);
    TapMarker(marker);
    const UiElementInfo* power = Shown("ProvincePower");
    ASSERT_TRUE(power);
    EXPECT_EQ(power->Label(), UpgradeDisplayer::c_maxCostText);
    EXPECT_FALSE(power->interactable);
    // A tap on the disabled button: the money has to stay at the full 1000.
    Click("ProvincePower");
    EXPECT_EQ(Money::MoneyCount(), 1000);
}
}  // namespace
