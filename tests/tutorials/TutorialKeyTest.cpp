// The step tutorials' gate: a tutorial runs on its level only, once its key is known to be
// unique among the tutorials running at the same time; a duplicate logs the error and stays
// inert, and a tutorial of another level (or one already passed) never takes part.
#include <gtest/gtest.h>

#include "platform/core/EngineFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/store/SaveStore.h"
#include "tutorials/TutorialComp.h"
#include "worldmap/model/LazyEvent.h"
#include "worldmap/model/Level.h"

namespace {

class CountingTutorial final : public TutorialComp {
public:
    void Activate() override { ++activations; }
    int activations = 0;
};

struct KeyCase {
    const char* name;
    const char* keyA;
    int levelA;
    const char* keyB;
    int levelB;
    bool bPassed;
    bool wantError;
    int wantA, wantB;
};

class TutorialKeys : public EngineFixture, public testing::WithParamInterface<KeyCase> {
protected:
    CountingTutorial& Make(const char* name, const char* key, int level) {
        auto& tutorial = scene().CreateObject(name).AddComponent<CountingTutorial>();
        tutorial._uniqueTutorialKey = key;
        tutorial.ShowOnLevel = level;
        tutorial._onMapStart = &mapStart;
        return tutorial;
    }
    void StartMap() {
        tasks = &scene().CreateObject("Map Start").AddComponent<StartRunner>();
        tasks->event = &mapStart;
        Frames(5);
    }

    struct StartRunner final : public Component {
        LazyEvent* event = nullptr;
        void Start() override { StartRoutine(event->Invoke()); }
    };

    LazyEvent mapStart;
    StartRunner* tasks = nullptr;
};

TEST_P(TutorialKeys, OnlyOneTutorialRunsUnderAKey) {
    const KeyCase& c = GetParam();
    Level::SetCurrent(2);
    if (c.bPassed) engine.Saves().SaveBool(TutorialComp::PassedKey(c.keyB), true);
    CountingTutorial* a = nullptr;
    CountingTutorial* b = nullptr;
    {
        Scene::ConstructionScope construction(scene());
        a = &Make("First", c.keyA, c.levelA);
        b = &Make("Second", c.keyB, c.levelB);
    }
    StartMap();
    EXPECT_EQ(Log::Contains("Second has a tutorial key " + std::string(c.keyB) +
                                " that has already been registered",
                            LogLevel::Error),
              c.wantError);
    EXPECT_EQ(a->activations, c.wantA);
    EXPECT_EQ(b->activations, c.wantB);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialKeys,
    testing::Values(
        KeyCase{"SameKeySameLevel", "Nuke", 2, "Nuke", 2, false, true, 1, 0},
        KeyCase{"UniqueKeys", "Nuke", 2, "Power", 2, false, false, 1, 1},
        KeyCase{"SameKeyTheOtherOnALaterLevel", "Nuke", 2, "Nuke", 3, false, false, 1, 0},
        KeyCase{"SameKeyTheOtherOnAnEarlierLevel", "Nuke", 1, "Nuke", 2, false, false, 0, 1},
        KeyCase{"SameKeyPassed", "Power", 2, "Power", 2, true, false, 0, 0}),
    [](const testing::TestParamInfo<KeyCase>& info) { return info.param.name; });

// A tutorial that goes (its scene unloaded) leaves its key to the next one.
TEST_F(TutorialKeys, AGoneTutorialLeavesItsKey) {
    Level::SetCurrent(2);
    {
        Scene::ConstructionScope construction(scene());
        Make("First", "Nuke", 2);
    }
    scene().Find("First")->SetActive(false);
    {
        Scene::ConstructionScope construction(scene());
        Make("Second", "Nuke", 2);
    }
    StartMap();
    EXPECT_FALSE(Log::Contains("has already been registered", LogLevel::Error));
}

}  // namespace
