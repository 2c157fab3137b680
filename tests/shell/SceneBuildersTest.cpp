// The shell's scenes as the game registers them: the boot at index 0, and the menu's way into the
// game through "Gameplay" to the world map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellFixture.h"
#include "ads/AdsWork.h"
#include "platform/assets/Resources.h"
#include "platform/audio/HeadlessSound.h"
#include "platform/ui/Button.h"
#include "platform/ui/TapSound.h"
#include "scenes/BootScene.h"
#include "scenes/SceneRegistry.h"
#include "scenes/TestScene.h"
#include "shell/ShellSettings.h"

class SceneBuilders : public ShellFixture {
protected:
    SceneBuilders() { RegisterScenes(engine()); }

    // An ad manager that outlives the loads, as the boot scene leaves one behind.
    void KeepAnAdManager() {
        SceneObject& object = scene().CreateObject("AdsWork");
        object.AddComponent<DrovaneGames::DrovaneAds::AdsWork>();
        scene().DontDestroyOnLoad(object);
    }
    void Press(const char* name) {
        SceneObject* object = scene().Find(name);
        ASSERT_NE(object, nullptr) << name;
        object->GetComponent<Button>()->Press();
    }
};

TEST_F(SceneBuilders, TheBootSceneIsIndexZeroAndTheTestSceneStaysReachableByName) {
    engine().Scenes().LoadScene(0);
    Frames(1);
    EXPECT_EQ(ActiveScene(), BootScene::Name);
    EXPECT_TRUE(engine().Scenes().Has(TestScene::Name));
}

TEST_F(SceneBuilders, TheMenusPlayButtonLeadsThroughGameplayToTheWorldMap) {
    KeepAnAdManager();
    Load("Menu");
    Frames(1);
    std::vector<std::string> loaded;
    engine().Scenes().OnSceneLoaded.AddListener(
        [&loaded](const std::string& name) { loaded.push_back(name); });
    Press("Play");
    Seconds(2);
    EXPECT_EQ(loaded, (std::vector<std::string>{"Gameplay", c_worldMapScene}));
}

// A press is heard, and heard to its end when it leads to the next scene: the tap's source
// outlives the loads.
TEST_F(SceneBuilders, APressIsHeardOverTheScenesItLeadsTo) {
    KeepAnAdManager();
    const HeadlessSound sound(engine(), Resources::Root() / "Audio");
    Load("Menu");
    Frames(1);
    SceneObject* object = scene().Find("Tap Sound");
    ASSERT_NE(object, nullptr);
    const Ref<TapSound> tap = object->GetComponent<TapSound>();
    Press("Play");
    Seconds(2);
    ASSERT_EQ(ActiveScene(), c_worldMapScene);
    EXPECT_TRUE(tap);
    const auto taps = sound.ClipStarts().find(ShellSettings::Load().TapSound);
    ASSERT_NE(taps, sound.ClipStarts().end());
    EXPECT_EQ(taps->second, 1);
}

TEST_F(SceneBuilders, WithoutTheAdManagerTheMenuSendsTheRunThroughTheBoot) {
    Load("Menu");
    Frames(1);
    EXPECT_EQ(ActiveScene(), BootScene::Name);
}
