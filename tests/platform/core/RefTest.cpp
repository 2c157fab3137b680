/*
 * Checks that a Ref turns false once its component is gone, whether that came from Destroy or from
 * a scene load, and that an asynchronous load reports its progress frame by frame. The scene
 * builder leaves its new component in a global Ref, which the tests read after a load and clear
 * before they end.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Component.h"

namespace {
struct IThing {
    virtual ~IThing() = default;
    virtual int Value() const = 0;
};
struct Thing : Component, IThing {
    int Value() const override { return 7; }
};
Ref<Thing> g_surviving;  // a global single instance, as controllers keep them
void BuildScene(Engine& engine) {
    g_surviving = engine.GetScene().CreateObject("thing").AddComponent<Thing>();
}
}  // namespace

class Refs : public EngineFixture {};

TEST_F(Refs, NullAfterDestroyIncludingInterfaceRefs) {
    Thing& t = scene().CreateObject("t").AddComponent<Thing>();
    Ref<Thing> ref(t);
    // IThing does not derive from Component, so this Ref has to notice the destruction through a
    // type that says nothing of it.
    Ref<IThing> asInterface(static_cast<IThing*>(&t));
    EXPECT_EQ(asInterface->Value(), 7);
    scene().Destroy(t.GetObject());
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(asInterface);
}

TEST_F(Refs, NullAfterASceneReloadUnlessTheObjectSurvives) {
    engine.Scenes().Register("A", 0, BuildScene);
    engine.Scenes().LoadScene("A");
    Frames(1);
    // The second load makes BuildScene overwrite g_surviving, so this copy is what still points at
    // the first Thing.
    Ref<Thing> first = g_surviving;
    ASSERT_TRUE(first);
    engine.Scenes().LoadScene("A");
    Frames(1);
    EXPECT_FALSE(first);
    ASSERT_TRUE(g_surviving);

    scene().DontDestroyOnLoad(g_surviving->GetObject());
    Ref<Thing> kept = g_surviving;
    engine.Scenes().LoadScene(0);
    Frames(1);
    EXPECT_TRUE(kept);
    // The global outlives this test's engine, so it must not keep pointing into it.
    g_surviving = nullptr;
}

TEST_F(Refs, AsyncLoadReportsProgressThenActivates) {
    engine.Scenes().Register("A", 0, BuildScene);
    engine.Scenes().Register("B", 1, [](Engine&) {});
    auto load = engine.Scenes().LoadSceneAsync("B");
    std::vector<float> seen;
    while (!load->isDone) {
        Frames(1);
        seen.push_back(load->progress);
    }
    EXPECT_EQ(engine.Scenes().ActiveName(), "B");
    EXPECT_GT(seen.size(), 2u);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_FLOAT_EQ(seen.back(), 1.f);
    EXPECT_THROW(engine.Scenes().LoadScene("Nowhere"), GameError);
    g_surviving = nullptr;
}
