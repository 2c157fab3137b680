// The bot and a tutorial's step that never moves on: it waits a while, plays on without the step,
// and once its patience is out the run ends saying which tutorial, which step and what it tried,
// long before the game's own stuck limit.
#include <gtest/gtest.h>

#include <sstream>

#include "autoplay/Autoplay.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/RegionsSceneFixture.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace {
// The nuke tutorial's level, as the shell data gives it.
constexpr int c_nukeLevel = 4;

class AutoplayAndAStuckTutorial : public RegionsSceneFixture {
protected:
    // The map at the nuke tutorial's level without its Nuke button, which the first step waits
    // for, and without an attack button the bot could play on with.
    void OpenWithoutTheNukeButton() {
        Level::SetCurrent(c_nukeLevel);
        engine.Prefs().SetInt("PREV_LEVEL", c_nukeLevel);
        engine.Scenes().LoadScene(RegionsScene::Name);
        Frames(2);
        Seconds(1);
        // The map's play control first: opening the map shows the Nuke button again.
        TapScreen({float(engine.GetScreen().width) / 2, float(engine.GetScreen().height) / 2});
        ASSERT_EQ(GameStateManager::CurrentGameState(), GameState::Region);
        SceneObject* nuke = scene().Find("Nuke");
        ASSERT_TRUE(nuke);
        nuke->SetActive(false);
        for (const Ref<ProvinceBase>& button :
             RegionFractionsSystem::Instance->_neiborsGenerator->ProvButtons)
            if (button) button->GetObject().SetActive(false);
    }
};

TEST_F(AutoplayAndAStuckTutorial, EndsTheRunNamingTheTutorialItsStepAndWhatTheBotTried) {
    OpenWithoutTheNukeButton();
    std::ostringstream out;
    AutoplayOptions options;
    options.frames =
        int64_t((Autoplay::c_tutorialPatienceSeconds + 60) * engine.GetTime().targetFrameRate);
    Autoplay autoplay(engine, options, out);
    std::string error;
    EXPECT_FALSE(autoplay.Run(error));
    EXPECT_EQ(error,
              "autoplay: the tutorial TutorialNukeWar did not move on from its step \"Click to use "
              "nuke!\" in 120 s of game time at level 4 (the bot waited for the Nuke button, then "
              "played on without it)")
        << out.str();
}
}  // namespace
