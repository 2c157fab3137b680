// The player's nuke: free the first time and by the "nuke_reward" ad afterwards; nuke mode puts a
// target marker where each attack button stood and cancelling restores every colour; the strike
// hands the target and its neighbours that are not the player's to the vikings, wipes every
// level around it, hides the kings it hits but the player's, is in the stored records at once,
// and the struck province is then taken without a battle.
#include <gtest/gtest.h>

#include "MapEventFixture.h"
#include "events/NukeSystem.h"
#include "events/NukeTargetBase.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SaveStore.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/Level.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace {
class NukeStrike : public MapEventFixture {
protected:
    NukeStrike() { Open(); }

    ProvincePtr Target() { return ProvinceAt("East", 0); }
    // Arms the nuke and taps the marker standing for the province.
    void Select(const ProvincePtr& province) {
        for (const Ref<SceneObject>& marker : Nuke().Targets()) {
            auto* target = marker->GetComponent<NukeTargetBase>();
            if (target->TargetProvince == province) return target->Check();
        }
        FAIL() << "No marker on " << province->Name();
    }
    void Arm() {
        Frames(int(Targets().ProvinceTargets.size()));
        Nuke().SwitchMode();
    }
    void StrikeTarget() {
        Arm();
        Select(Target());
        Nuke().NukeActual();
    }
    bool UseOnceStored() { return engine.Saves().LoadBool(NukeSystem::c_useOnceKey); }
};
}  // namespace

TEST_F(NukeStrike, TheFirstStrikeIsFreeAndEveryLaterOneAsksForTheAd) {
    Arm();
    EXPECT_TRUE(Nuke().IsNukeMode());
    EXPECT_TRUE(Ads().shown.empty());
    EXPECT_FALSE(UseOnceStored());
    Select(Target());
    Nuke().NukeActual();
    EXPECT_TRUE(UseOnceStored());
    EXPECT_FALSE(Nuke().IsNukeMode());

    Nuke().SwitchMode();
    EXPECT_EQ(Ads().shown, std::vector<std::string>{"nuke_reward"});
    EXPECT_FALSE(Nuke().IsNukeMode());
    Ads().Finish(true);
    EXPECT_TRUE(Nuke().IsNukeMode());
}

TEST_F(NukeStrike, AnAdWithoutItsRewardLeavesNormalMode) {
    engine.Saves().SaveBool(NukeSystem::c_useOnceKey, true);
    Arm();
    Ads().Finish(false);
    EXPECT_FALSE(Nuke().IsNukeMode());
}

TEST_F(NukeStrike, MarkersStandInForTheAttackButtonsUntilCancelled) {
    Arm();
    ASSERT_FALSE(Nuke().Targets().empty());
    EXPECT_EQ(Nuke().Targets().size(), Targets().ProvButtons.size());
    for (const Ref<ProvinceBase>& button : Targets().ProvButtons)
        EXPECT_FALSE(button->GetObject().ActiveSelf());
    Nuke().GoNormalMode();
    for (const Ref<SceneObject>& marker : Nuke().Targets()) EXPECT_FALSE(marker->ActiveSelf());
    for (const Ref<ProvinceBase>& button : Targets().ProvButtons)
        EXPECT_TRUE(button->GetObject().ActiveSelf());
}

TEST_F(NukeStrike, SelectingOneThenAnotherThenCancellingRestoresBothColours) {
    Arm();
    const ProvincePtr a = Target();
    const ProvincePtr b = ProvinceAt("East", 2);
    const Color colourA = a->ProvinceSprite->color, colourB = b->ProvinceSprite->color;
    Select(a);
    EXPECT_NE(a->ProvinceSprite->color, colourA);
    Select(b);
    EXPECT_EQ(a->ProvinceSprite->color, colourA);
    EXPECT_NE(b->ProvinceSprite->color, colourB);
    EXPECT_EQ(Nuke().ActualTarget(), b);
    Nuke().GoNormalMode();
    EXPECT_EQ(a->ProvinceSprite->color, colourA);
    EXPECT_EQ(b->ProvinceSprite->color, colourB);
    EXPECT_EQ(Nuke().ActualTarget(), nullptr);
}

TEST_F(NukeStrike, TheTargetAndItsNeighboursButThePlayersGoToTheVikingsInTheRecords) {
    const ProvincePtr home = ProvinceAt("Home", 0);
    home->SetPowerLevel(3);
    home->SetIncomeLevel(2);
    ProvinceAt("East", 1)->SetPowerLevel(4);
    RegionNamed("Home").SaveData.IsDirty = true;

    StrikeTarget();

    EXPECT_EQ(Target()->ProvinceSprite->color, Color::White());
    // What a kill of the game right now would leave: the stored records.
    Reload();
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(ProvinceAt("East", i)->Fraction, VikingId()) << i;
    EXPECT_EQ(ProvinceAt("East", 6)->Fraction, 1);
    EXPECT_EQ(ProvinceAt("Home", 0)->Fraction, c_player);
    EXPECT_EQ(ProvinceAt("Home", 0)->PowerLevel(), 0);
    EXPECT_EQ(ProvinceAt("Home", 0)->IncomeLevel(), 0);
    EXPECT_EQ(ProvinceAt("East", 1)->PowerLevel(), 0);
    EXPECT_EQ(ProvinceAt("Home", 1)->Fraction, 3);
}

TEST_F(NukeStrike, ThePlayersKingNextToTheStrikeStaysAndAnAIKingStruckIsHidden) {
    Fraction& player = Campaign().Fractions[c_player];
    Fraction& country2 = Campaign().Fractions[2];
    ASSERT_EQ(player.ProvinceWithKing, ProvinceAt("Home", 0));
    ASSERT_TRUE(country2.MainBall);
    ASSERT_EQ(country2.ProvinceWithKing->ParentRegion.Get(), &RegionNamed("East"));

    StrikeTarget();

    EXPECT_TRUE(player.MainBall->GetObject().ActiveSelf());
    EXPECT_FALSE(country2.MainBall->GetObject().ActiveSelf());
}

TEST_F(NukeStrike, TheStruckProvinceIsThenTakenWithoutABattle) {
    StrikeTarget();
    const int level = Level::Current();

    TapAttackButtonOn(Target());
    Seconds(1.5);

    EXPECT_EQ(Level::Current(), level + 1);
    EXPECT_EQ(ProvinceAt("East", 0)->Fraction, c_player);
}
