#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Component.h"

namespace {
// Writes every lifecycle call it gets into a shared journal.
struct Recorder : Component {
    explicit Recorder(std::vector<std::string>& journal, std::string tag = "")
        : _journal(journal), _tag(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Note(const char* what) { _journal.push_back(_tag + what); }
    std::vector<std::string>& _journal;
    std::string _tag;
};

struct Failing : Component {
    void Update() override { throw GameError("boom"); }
};
}  // namespace

class Lifecycle : public EngineFixture {
protected:
    std::vector<std::string> journal;
};

TEST_F(Lifecycle, RunsInOrderAndEndsWithDestroy) {
    SceneObject& o = scene().CreateObject("o");
    o.AddComponent<Recorder>(journal);
    engine.Tick(0.02f);
    scene().Destroy(o);
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable", "Start", "FixedUpdate",
                                                 "Update", "LateUpdate"}));
    engine.Tick(0.02f);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[journal.size() - 2], "OnDisable");
    EXPECT_EQ(journal.back(), "OnDestroy");
}

TEST_F(Lifecycle, InactiveObjectsGetNoCallsUntilActivated) {
    SceneObject& parent = scene().CreateObject("parent");
    SceneObject& child = scene().CreateObject("child", &parent);
    parent.SetActive(false);
    child.AddComponent<Recorder>(journal);
    Frames(3);
    EXPECT_TRUE(journal.empty());
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable"}));
    parent.SetActive(false);
    EXPECT_EQ(journal.back(), "OnDisable");
    const size_t before = journal.size();
    Frames(3);
    EXPECT_EQ(journal.size(), before);
}

TEST_F(Lifecycle, ConstructionScopeWakesAfterTheWholeTreeExists) {
    {
        Scene::ConstructionScope scope(scene());
        scene().CreateObject("a").AddComponent<Recorder>(journal, "a.");
        EXPECT_TRUE(journal.empty());
        scene().CreateObject("b").AddComponent<Recorder>(journal, "b.");
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(Lifecycle, FailingComponentIsLoggedAndTheFrameGoesOn) {
    scene().CreateObject("bad").AddComponent<Failing>();
    scene().CreateObject("good").AddComponent<Recorder>(journal);
    Frames(2);
    EXPECT_TRUE(Log::Contains("boom", LogLevel::Error));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Update"), 2);
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsChildrenAtTheEndOfTheFrame) {
    SceneObject& parent = scene().CreateObject("parent");
    SceneObject& child = scene().CreateObject("child", &parent);
    Ref<SceneObject> childRef(child);
    scene().Destroy(parent);
    EXPECT_TRUE(childRef);  // still there until the frame ends
    engine.Tick(0.01f);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameTime) {
    Ref<SceneObject> o(scene().CreateObject("o"));
    scene().Destroy(*o, 0.5f);
    Seconds(0.4);
    EXPECT_TRUE(o);
    Seconds(0.2);
    EXPECT_FALSE(o);
}

TEST_F(Lifecycle, WorldTransformFollowsParents) {
    SceneObject& parent = scene().CreateObject("parent");
    parent.GetTransform().SetLocalPosition({1, 2, 0});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    parent.GetTransform().SetLocalAngle(90);
    SceneObject& child = scene().CreateObject("child", &parent);
    child.GetTransform().SetLocalPosition({1, 0, 0});
    const Vector3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    child.GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.GetTransform().Position().x, 0, 1e-5);
    EXPECT_NEAR(child.GetTransform().Position().y, 0, 1e-5);
}
