// The boot: it waits for the terms and the ad SDK, then sends the first run to country
// selection and every later run to the world map.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "ads/AdsWork.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "scenes/BootScene.h"
#include "shell/MoveToMenu.h"
#include "worldmap/model/WorldMapKeys.h"

class BootFlow : public ShellFixture {
protected:
    // LoadScene only asks for the load; ProcessPending carries it out at once, so the boot scene's
    // objects can be looked up right after this call. Registration is part of the helper, so it
    // can be called again after NewRun.
    void Boot() {
        engine().Scenes().Register(BootScene::Name, BootScene::BuildIndex, BootScene::Build);
        engine().Scenes().LoadScene(BootScene::BuildIndex);
        engine().Scenes().ProcessPending();
    }
    SceneObject* TermsWindow() { return scene().Find("TermsWindow"); }
    // A failed ASSERT returns from this helper only, which avoids the null dereference. The
    // calling test carries on and fails at its later checks.
    void PressAccept() {
        SceneObject* accept = scene().Find("AcceptTerms");
        ASSERT_NE(accept, nullptr);
        accept->GetComponent<Button>()->Press();
    }
};

TEST_F(BootFlow, FirstRunWaitsForTheTermsThenGoesToCountrySelection) {
    Boot();
    // Three seconds without a press show that the boot is really waiting for the terms, since one
    // second is enough to leave once they are accepted.
    Seconds(3);
    EXPECT_EQ(ActiveScene(), BootScene::Name);
    ASSERT_NE(TermsWindow(), nullptr);
    PressAccept();
    Seconds(1);
    EXPECT_EQ(ActiveScene(), c_selectionScene);
    // The ad manager and its counter live on.
    EXPECT_TRUE(DrovaneGames::DrovaneAds::AdsWork::Manager);
    EXPECT_TRUE(DrovaneGames::DrovaneAds::AdsWork::Manager->IsInit());
}

TEST_F(BootFlow, EveryLaterRunGoesStraightToTheWorldMap) {
    Boot();
    Frames(1);
    PressAccept();
    Seconds(1);
    ASSERT_EQ(ActiveScene(), c_selectionScene);
    // The country selection stores its choice.
    saves().SaveBool(MoveToMenu::c_fracSelectedKey, true);
    saves().SaveBool(WorldMapKeys::TutorEnd, true);

    // The second pass shows that a later run does not undo the stored choice. The first boot above
    // was run 1, so the label run + 2 names these runs 2 and 3.
    for (int run = 0; run < 2; ++run) {
        NewRun();
        Boot();
        // Nothing presses Accept in this loop, so the boot can only get past the terms because the
        // acceptance from the first run was kept.
        Seconds(1);
        EXPECT_EQ(ActiveScene(), c_worldMapScene) << "run " << run + 2;
        EXPECT_EQ(scene().Find("TermsWindow"), nullptr);
    }
}

TEST_F(BootFlow, StaysUpWhileTheAdSdkHasNotStarted) {
    Boot();
    Frames(1);
    auto* move = scene().FindObjectOfType<MoveToMenu>();
    ASSERT_NE(move, nullptr);
    EXPECT_FALSE(move->TermsAccepted());
    EXPECT_FALSE(move->SdkReady());
    // The press is seen by TermsAccepted at once, while SdkReady needs the end of a frame.
    // Checking both before and after Frames(1) keeps the two conditions apart.
    PressAccept();
    EXPECT_TRUE(move->TermsAccepted());
    // The SDK reports its start at the end of the frame.
    EXPECT_FALSE(move->SdkReady());
    Frames(1);
    EXPECT_TRUE(move->SdkReady());
}

// The name becomes the suffix of the generated test, so it must be unique and use only letters,
// digits and underscores.
struct NextSceneCase {
    const char* name;
    bool fracSelected, tutorEnd;
    const char* scene;
};

class NextScene : public ShellFixture, public testing::WithParamInterface<NextSceneCase> {};

TEST_P(NextScene, FollowsTheStoredChoice) {
    const auto& c = GetParam();
    // A false flag is not written at all, so the key stays absent as it would on a first run.
    if (c.fracSelected) saves().SaveBool(MoveToMenu::c_fracSelectedKey, true);
    if (c.tutorEnd) saves().SaveBool(WorldMapKeys::TutorEnd, true);
    // The component is asked directly, without running a frame, so neither the terms nor the ad
    // SDK plays a part in the answer.
    auto& move = scene().CreateObject("Boot").AddComponent<MoveToMenu>();
    EXPECT_EQ(move.GetNextSceneName(), c.scene);
}

// Either flag alone is enough for "Regions"; only a store with neither leads to "GameStart".
INSTANTIATE_TEST_SUITE_P(Cases, NextScene,
                         testing::Values(NextSceneCase{"fresh", false, false, "GameStart"},
                                         NextSceneCase{"chosen", true, false, "Regions"},
                                         NextSceneCase{"tutorial_over", false, true, "Regions"},
                                         NextSceneCase{"both", true, true, "Regions"}),
                         [](const auto& info) { return std::string(info.param.name); });
