// Loading behind the loading screen, and reloads marked as restarts.
#include <gtest/gtest.h>

#include <vector>

#include "ShellFixture.h"
#include "platform/services/Services.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "shell/FancyLoad.h"
#include "shell/LoadAfterAdSdk.h"
#include "shell/LoadSceenDisplayer.h"
#include "shell/RestartScene.h"
#include "worldmap/model/WorldMapKeys.h"

// Follows scene loads frame by frame and checks what shows on the way. FancyLoad::LoadScene
// switches the loading screen on at once, while the percentage climbs over the next frames and the
// scene changes after it reaches the end. A restart likewise marks the save first and reloads when
// the frame ends. The tests therefore check the immediate effects right after the call, and the
// new scene only after running frames.
TEST_F(ShellFixture, LoadingScreenShowsTheLoadRisingToAHundredPercent) {
    Load(c_selectionScene);
    UiBuilder canvas = UiBuilder::MakeCanvas(scene(), "Canvas");
    Ref<LoadSceenDisplayer> displayer = &canvas.Object().AddComponent<LoadSceenDisplayer>();
    displayer->_text = &canvas.Label("Percent", "");
    displayer->_slider = &canvas.Slider("Bar");
    SceneObject& screen = canvas.Element("Screen", UiAnchors::Stretch());
    screen.SetActive(false);
    FancyLoad::_loadingScreen = &screen;
    // What the loading screen shows at the end of each frame, before a load takes effect.
    std::vector<std::string> shown;
    std::vector<float> bar;
    engine().onDraw = [&] {
        // The load takes the displayer away with its scene and the Ref then tests false, so the
        // last of the five frames records nothing and four texts are the whole climb.
        if (!displayer) return;
        shown.push_back(displayer->_text->GetText());
        bar.push_back(displayer->_slider->Value());
    };

    EXPECT_EQ(FancyLoad::LoadProcent(), 0);
    FancyLoad::LoadScene(engine(), c_worldMapScene);
    EXPECT_TRUE(screen.ActiveSelf());
    Frames(5);
    EXPECT_EQ(shown, (std::vector<std::string>{"0%", "33%", "67%", "100%"}));
    EXPECT_FLOAT_EQ(bar.back(), 1);
    EXPECT_EQ(ActiveScene(), c_worldMapScene);
    EXPECT_EQ(FancyLoad::LoadProcent(), 0);
}

TEST(LoadPercent, ReadsAsAWholePercentage) {
    EXPECT_EQ(LoadSceenDisplayer::Percent(0), "0%");
    // 0.336 is 33.6 percent and must round to 34; cutting off the fraction would give 33.
    EXPECT_EQ(LoadSceenDisplayer::Percent(0.336f), "34%");
    EXPECT_EQ(LoadSceenDisplayer::Percent(1), "100%");
}

class Restart : public ShellFixture {
protected:
    Restart() {
        // Runs at each load of the scene, so the constructor's load makes builds 1 and a reload
        // makes it 2. It also points restart at the newest scene's component, since the earlier
        // one goes with its scene.
        engine().Scenes().Register("Map", 5, [this](Engine& e) {
            ++builds;
            SceneObject& object = e.GetScene().CreateObject("Restart");
            restart = &object.AddComponent<RestartScene>();
            SceneObject& screen = e.GetScene().CreateObject("LoadingScreen");
            screen.SetActive(false);
            restart->_loadingScreen = &screen;
        });
        Load("Map");
    }
    int builds = 0;
    Ref<RestartScene> restart;
};

TEST_F(Restart, ShowsTheLoadingScreenAndReloadsTheSceneMarkedAsARestart) {
    ASSERT_TRUE(restart);
    restart->CallRestartScene();
    EXPECT_TRUE(restart->_loadingScreen->ActiveSelf());
    EXPECT_TRUE(saves().LoadBool(WorldMapKeys::WasRestart));
    Frames(1);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(ActiveScene(), "Map");
}

TEST_F(Restart, TheStaticReloadMarksTheRestartWithoutTheLoadingScreen) {
    RestartScene::CallRestartSceneStatic();
    EXPECT_TRUE(saves().LoadBool(WorldMapKeys::WasRestart));
    EXPECT_FALSE(restart->_loadingScreen->ActiveSelf());
    Frames(1);
    EXPECT_EQ(builds, 2);
    // By now restart is the component of the second build, whose screen starts hidden again, so
    // the static call has to reach the current scene's instance.
    RestartScene::CallLoadingScreen();
    EXPECT_TRUE(restart->_loadingScreen->ActiveSelf());
}

TEST_F(ShellFixture, TheAlternativeBootLoadsItsSceneOnceTheAdSdkHasStarted) {
    Load(c_selectionScene);
    scene().CreateObject("Boot").AddComponent<LoadAfterAdSdk>()._sceneToLoad = c_worldMapScene;
    Seconds(1);
    EXPECT_EQ(ActiveScene(), c_selectionScene);
    // A full second without the SDK has left the scene alone, so the change that follows can only
    // come from this start.
    engine().GetServices().ads->Initialize("key");
    Seconds(1);
    EXPECT_EQ(ActiveScene(), c_worldMapScene);
}
