// The bot's one visit of the map's settings with a window opening over them meanwhile, as the
// level's gift does a moment after the map starts: the bot answers the window first (a tap meant
// for the settings would reach it), then leaves the settings by their Back and plays on.
#include <gtest/gtest.h>

#include <sstream>

#include "autoplay/Autoplay.h"
#include "battle/GameManager.h"
#include "platform/ui/Button.h"
#include "scenes/RegionsSceneFixture.h"
#include "tutorials/TapConquereTutorial.h"

using Tamber::Balance::GameManager;

namespace {
// Long enough for the settings, the window and an attack, far shorter than the stuck limit.
constexpr double c_visitSeconds = 120;

class AutoplaySettings : public RegionsSceneFixture {
protected:
    bool SettingsShown() { return UiElements::Find(UiElements::List(engine), "SettingsBack"); }
};

TEST_F(AutoplaySettings, AWindowOverTheSettingsIsAnsweredFirstAndTheSettingsAreLeft) {
    engine.Saves().SaveBool(TapConquereTutorial::c_passedKey, true);
    engine.Scenes().LoadScene(RegionsScene::Name);
    Frames(2);
    bool offered = false;
    const ListenerHandle offer = engine.OnEndOfFrame.AddListener([&] {
        if (offered || !SettingsShown()) return;
        offered = true;
        // The map's own button of the offer, pressed as the gift opens it.
        scene().Find("ExtraMoneyButton")->GetComponent<Button>()->onClick.Invoke();
    });
    bool began = false;
    GameManager::Instance->OnBattleStartEvent.AddListener([&] {
        began = true;
        engine.Quit();
    });

    std::ostringstream out;
    AutoplayOptions options;
    options.frames = int64_t(c_visitSeconds * engine.GetTime().targetFrameRate);
    Autoplay autoplay(engine, options, out);
    std::string error;
    autoplay.Run(error);
    engine.OnEndOfFrame.RemoveListener(offer);

    ASSERT_TRUE(offered);
    EXPECT_TRUE(began) << out.str();
    EXPECT_FALSE(SettingsShown());
    EXPECT_NE(out.str().find("settings at level 1: Voices off and on again"), std::string::npos)
        << out.str();
}
}  // namespace
