// The debug console's game commands and the cheat object.
#include <gtest/gtest.h>

#include <algorithm>

#include "ShellFixture.h"
#include "ads/AdsWork.h"
#include "battle/GameManager.h"
#include "platform/services/Services.h"
#include "shell/CheatCommand.h"
#include "shell/ExtraCommand.h"
#include "skins/SkinUnlocker.h"
#include "skins/catalogue/SkinSaver.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/Region.h"

using DrovaneGames::DrovaneAds::AdsWork;

class DebugCommands : public ShellFixture {
protected:
    DebugCommands() { Load(c_selectionScene); }

    DebugConsole& console() { return engine().GetServices().console; }
    // The commands come with the ExtraCommand component, so a test that needs them calls this
    // before its first Run.
    SceneObject& MakeConsole() {
        SceneObject& object = scene().CreateObject("DebugConsole");
        object.AddComponent<ExtraCommand>();
        return object;
    }
    // The check for an empty catalogue keeps the comparisons from passing as 0 == 0. The unlocked
    // list and the saved list must both match the catalogue in size, so an unlock that was not
    // saved fails.
    static bool AllFlagsUnlocked() {
        return !SkinArray::AllFlags.empty() &&
               SkinArray::UnlockedFlags.size() == SkinArray::AllFlags.size() &&
               SkinSaver::SavedBodyFlags().size() == SkinArray::AllFlags.size();
    }
};

TEST_F(DebugCommands, AreThereAsSoonAsTheConsoleObjectExists) {
    MakeConsole();
    // No frame has run since MakeConsole, so the commands must be registered while the component
    // is being added. Only the start of each help line is compared, which leaves room for more
    // text after the name.
    for (const char* name : ExtraCommand::c_commandNames) {
        const auto help = console().HelpLines();
        EXPECT_TRUE(std::any_of(help.begin(), help.end(), [name](const std::string& line) {
            return line.starts_with(name);
        })) << name;
    }
    EXPECT_TRUE(console().Run("money.add 500"));
    // A fresh store holds 100, so adding 500 gives 600. The next command would take the sum past
    // the int maximum, and the result stops at 2147483647.
    EXPECT_EQ(Money::MoneyCount(), 600);
    EXPECT_TRUE(console().Run("money.add 2147483647"));
    EXPECT_EQ(Money::MoneyCount(), 2147483647) << "the sum is held to the int range";
}

TEST_F(DebugCommands, AdUseSwitchesEveryKindOfAd) {
    AdsWork& ads = scene().CreateObject("AdsWork").AddComponent<AdsWork>();
    MakeConsole();
    EXPECT_TRUE(console().Run("ad.use false"));
    EXPECT_FALSE(ads.UseBanner || ads.UseInterstitial || ads.UseRewarded);
    EXPECT_TRUE(console().Run("ad.use true"));
    EXPECT_TRUE(ads.UseBanner && ads.UseInterstitial && ads.UseRewarded);
}

TEST_F(DebugCommands, WinStartsTheRunningBattlesWinAndFailsWithoutOne) {
    MakeConsole();
    EXPECT_FALSE(console().Run("win"));
    EXPECT_EQ(console().Output().back(), "win failed: No battle controller in this scene");
    // The manager alone is not enough: win also needs a current region, and the two failures carry
    // different messages.
    scene().CreateObject("GameManager").AddComponent<Tamber::Balance::GameManager>();
    // Between battles there is nothing to win: the level stays.
    EXPECT_FALSE(console().Run("win"));
    EXPECT_EQ(console().Output().back(), "win failed: No battle running");
    EXPECT_EQ(Level::Current(), 0);
    Tamber::Balance::GameManager::CurrentRegion =
        &scene().CreateObject("Battle Area").AddComponent<Region>();
    EXPECT_TRUE(console().Run("win"));
    EXPECT_TRUE(Log::Contains("Win!"));
    Frames(40);  // the level is raised once the won land is written, half a second on
    EXPECT_EQ(Level::Current(), 1);
    // CurrentRegion is static and outlives this test's scene, so it is cleared to keep a later
    // test from finding a battle still running.
    Tamber::Balance::GameManager::CurrentRegion = nullptr;
}

TEST_F(DebugCommands, SkinFlagAllUnlocksEveryFlagAndKeepsTheWornOne) {
    // Flag 5 is worn before the unlock, so the check below would notice if unlocking every flag
    // also changed the selection.
    SkinSaver::SetSavedBodyId(5);
    MakeConsole();
    EXPECT_FALSE(console().Run("skin.flag.all"));
    EXPECT_EQ(console().Output().back(), "skin.flag.all failed: No skin unlocker in this scene");
    scene().CreateObject("SkinUnlocker").AddComponent<SkinUnlocker>();
    EXPECT_TRUE(console().Run("skin.flag.all"));
    EXPECT_TRUE(AllFlagsUnlocked());
    EXPECT_EQ(SkinSaver::SavedBodyId(), 5);
    // Reads the stored list by its key as well, so the unlock is checked in the save and not only
    // through SkinSaver.
    EXPECT_EQ(saves().LoadIntList(SkinSaver::c_flagsKey).size(), SkinArray::AllFlags.size());
}

TEST_F(DebugCommands, CloseAsksToHideTheConsoleAndTheCommandsGoWithItsObject) {
    SceneObject& object = MakeConsole();
    EXPECT_TRUE(console().Run("close"));
    // The command does not hide anything itself; it leaves a request that is collected through
    // TakeCloseRequest.
    EXPECT_TRUE(console().TakeCloseRequest());
    // The commands stay while the console is hidden.
    EXPECT_TRUE(object.ActiveSelf());
    scene().Destroy(object);
    Frames(1);
    EXPECT_FALSE(console().Run("money.add 5"));
    EXPECT_EQ(Money::MoneyCount(), 100);
}

TEST_F(DebugCommands, ASecondConsoleObjectRemovesItselfAndLeavesTheCommands) {
    MakeConsole();
    // Held as a Ref because it turns false once the object is destroyed, which a plain reference
    // could not show.
    Ref<SceneObject> second = &MakeConsole();
    Frames(1);
    EXPECT_FALSE(second);
    // The duplicate's removal must not take the commands with it, although destroying the only
    // console object does remove them.
    EXPECT_TRUE(console().Run("money.add 1"));
}

TEST_F(DebugCommands, TheCheatObjectAddsMoneyAndEveryFlagWhenItStarts) {
    scene().CreateObject("SkinUnlocker").AddComponent<SkinUnlocker>();
    // The amount is set after the component is added but before its first frame, when the money is
    // paid: 100 + 50000 = 50100.
    scene().CreateObject("Cheat").AddComponent<CheatCommand>()._money = 50000;
    Frames(1);
    EXPECT_EQ(Money::MoneyCount(), 50100);
    EXPECT_TRUE(AllFlagsUnlocked());
}
