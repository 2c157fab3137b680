/*
 * Pins down when components get their calls and what scene changes do to them, by recording calls
 * in a journal and comparing it with an expected sequence. Components write tagged entries into
 * the fixture's journal; a test builds objects, often clears the journal to drop the waking calls,
 * ticks the engine and compares the rest. Creation order matters throughout, because phases visit
 * components in that order. A tick of 0.02 holds one physics step and one of 0.04 two. Other tests
 * cover world transforms, active flags and delayed destruction.
 */
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "EngineFixture.h"
#include "platform/core/Component.h"

namespace {
// Writes every lifecycle call it gets into a shared journal.
struct Recorder : Component {
    // Keeps a reference to the journal, so several recorders write into one sequence and their
    // relative order can be read from it.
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
    // The tag is joined on as it is, so callers bring their own separator, as in "a.".
    void Note(const char* what) { _journal.push_back(_tag + what); }
    std::vector<std::string>& _journal;
    std::string _tag;
};

// A recorder that can also act on the scene in its calls (each action runs once), to check what
// others changed in the middle of a phase get.
struct Actor : Recorder {
    using Recorder::Recorder;
    using Action = std::function<void()>;
    // Empty unless a test sets them; an empty action leaves the actor a plain recorder for that
    // call.
    Action onStart, onFixedUpdate, onUpdate, onLateUpdate;
    void Start() override { Act("Start", onStart); }
    void FixedUpdate() override { Act("FixedUpdate", onFixedUpdate); }
    void Update() override { Act("Update", onUpdate); }
    void LateUpdate() override { Act("LateUpdate", onLateUpdate); }
    // Notes the call before acting, so whatever the action triggers appears after it in the
    // journal. The action is emptied before it runs, so it stays a single event even if it leads
    // back here or the phase comes round again.
    void Act(const char* what, Action& action) {
        Note(what);
        if (action) std::exchange(action, nullptr)();
    }
};

// Gets every call through the class it derives from.
struct Inheriting : Recorder {
    using Recorder::Recorder;
};

// Takes its calls through private overrides, as most game components do.
class Private final : public Component {
public:
    // Overriding privately does not hide the calls from the engine: access is checked on the type
    // a call is made through, not on the override. The entries carry a fixed "p." in place of a
    // tag.
    explicit Private(std::vector<std::string>& journal) : _journal(journal) {}

private:
    void Start() override { _journal.push_back("p.Start"); }
    void FixedUpdate() override { _journal.push_back("p.FixedUpdate"); }
    void Update() override { _journal.push_back("p.Update"); }
    void LateUpdate() override { _journal.push_back("p.LateUpdate"); }
    std::vector<std::string>& _journal;
};

// Makes one line of the journal, so an expected sequence reads as a sentence and a mismatch shows
// both whole.
std::string Joined(const std::vector<std::string>& journal) {
    std::string out;
    for (const auto& entry : journal) out += (out.empty() ? "" : " ") + entry;
    return out;
}

struct Failing : Component {
    // Throws on every Update it gets, so the failure comes back in each frame.
    void Update() override { throw GameError("boom"); }
};
}  // namespace

class Lifecycle : public EngineFixture {
protected:
    std::vector<std::string> journal;
};

// Destroy alone adds nothing to the journal; OnDisable and OnDestroy come with the next tick, in
// that order and as its last entries.
TEST_F(Lifecycle, RunsInOrderAndEndsWithDestroy) {
    SceneObject& o = scene().CreateObject("o");
    o.AddComponent<Recorder>(journal);
    engine.Tick(0.02f);
    scene().Destroy(o);
    EXPECT_EQ(journal, (std::vector<std::string>{"Awake", "OnEnable", "Start", "FixedUpdate",
                                                 "Update", "LateUpdate"}));
    engine.Tick(0.02f);
    // Stops here if the journal is too short, since size() - 2 would wrap round to a huge index.
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[journal.size() - 2], "OnDisable");
    EXPECT_EQ(journal.back(), "OnDestroy");
}

// Even Awake is held back while a parent is inactive. It then comes inside SetActive(true) itself,
// before another frame runs.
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
    // Remembers the length after OnDisable, so a single further call during the next three frames
    // would show.
    const size_t before = journal.size();
    Frames(3);
    EXPECT_EQ(journal.size(), before);
}

TEST_F(Lifecycle, ConstructionScopeWakesAfterTheWholeTreeExists) {
    {
        // The scope's end does the waking, hence the inner block. Objects are then woken one after
        // another, a's Awake and OnEnable before b's, rather than all the Awakes first.
        Scene::ConstructionScope scope(scene());
        scene().CreateObject("a").AddComponent<Recorder>(journal, "a.");
        EXPECT_TRUE(journal.empty());
        scene().CreateObject("b").AddComponent<Recorder>(journal, "b.");
    }
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
}

TEST_F(Lifecycle, FailingComponentIsLoggedAndTheFrameGoesOn) {
    scene().CreateObject("bad").AddComponent<Failing>();
    // Made after the failing one, so its turn comes later in the same phase: an exception that cut
    // the phase short would cost it its Updates.
    scene().CreateObject("good").AddComponent<Recorder>(journal);
    Frames(2);
    EXPECT_TRUE(Log::Contains("boom", LogLevel::Error));
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "Update"), 2);
}

TEST_F(Lifecycle, DestroyingAParentDestroysItsChildrenAtTheEndOfTheFrame) {
    SceneObject& parent = scene().CreateObject("parent");
    SceneObject& child = scene().CreateObject("child", &parent);
    // The Ref turns false once its object is gone, so it can be asked safely where a plain
    // reference would dangle.
    Ref<SceneObject> childRef(child);
    scene().Destroy(parent);
    EXPECT_TRUE(childRef);  // still there until the frame ends
    engine.Tick(0.01f);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(scene().ObjectCount(), 0u);
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameTime) {
    Ref<SceneObject> o(scene().CreateObject("o"));
    // Due at 0.5 s: the object is still there after 0.4 s and gone by 0.6 s.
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
    // Scale first, then turn, then move: the local (1, 0) becomes (2, 0), a 90 degree turn makes
    // it (0, 2), and the parent's place brings it to (1, 4).
    const Vector3 p = child.GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    // Setting a world position has to undo the parent's turn and scale to find the local one;
    // reading it back proves the round trip.
    child.GetTransform().SetPosition({0, 0, 0});
    EXPECT_NEAR(child.GetTransform().Position().x, 0, 1e-5);
    EXPECT_NEAR(child.GetTransform().Position().y, 0, 1e-5);
}

// The world values kept from an earlier read follow a later change anywhere above: they equal
// those of a twin chain built fresh in the changed state and never read before.
struct ChainChange {
    const char* name;
    std::function<void(SceneObject& top, SceneObject& middle, SceneObject& other)> apply;
};

class KeptWorldValues : public EngineFixture, public testing::WithParamInterface<ChainChange> {
protected:
    struct Chain {
        SceneObject *top, *middle, *leaf, *other;
    };
    // Builds top > middle > leaf, with other standing apart as a second parent. The mirrored scale
    // on middle and the turns on leaf and other make position, angle and scale depend on one
    // another, so a stale value anywhere in the chain is likely to show.
    Chain Make(const std::string& name) {
        Chain c{&scene().CreateObject(name + ".top"), nullptr, nullptr,
                &scene().CreateObject(name + ".other")};
        c.middle = &scene().CreateObject(name + ".middle", c.top);
        c.leaf = &scene().CreateObject(name + ".leaf", c.middle);
        c.top->GetTransform().SetLocalPosition({1, 2, 0});
        c.middle->GetTransform().SetLocalScale({2, -2, 1});
        c.leaf->GetTransform().SetLocalPosition({0.5f, 0.25f, 0});
        c.leaf->GetTransform().SetLocalAngle(30);
        c.other->GetTransform().SetLocalPosition({-3, 1, 0});
        c.other->GetTransform().SetLocalAngle(45);
        return c;
    }
};

// The reads come before the change so that there are kept values to go stale. The second chain
// gets the same change before its leaf is looked at.
TEST_P(KeptWorldValues, FollowAChangeAbove) {
    const Chain read = Make("read");
    const Transform& leaf = read.leaf->GetTransform();
    (void)leaf.Position(), (void)leaf.Angle(), (void)leaf.LossyScale();
    GetParam().apply(*read.top, *read.middle, *read.other);
    const Chain fresh = Make("fresh");
    GetParam().apply(*fresh.top, *fresh.middle, *fresh.other);
    const Transform& want = fresh.leaf->GetTransform();
    // Compared exactly, without a tolerance, because both chains go through the same setup and the
    // same change.
    EXPECT_EQ(leaf.Position(), want.Position());
    EXPECT_EQ(leaf.Angle(), want.Angle());
    EXPECT_EQ(leaf.LossyScale(), want.LossyScale());
    EXPECT_EQ(leaf.TransformPoint({1, 1, 0}), want.TransformPoint({1, 1, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptWorldValues,
    testing::Values(
        ChainChange{"TopMoved",
                    [](SceneObject& top, SceneObject&, SceneObject&) {
                        top.GetTransform().SetLocalPosition({4, -1, 0});
                    }},
        ChainChange{"TopTurned", [](SceneObject& top, SceneObject&,
                                    SceneObject&) { top.GetTransform().SetLocalAngle(90); }},
        ChainChange{"MiddleScaled",
                    [](SceneObject&, SceneObject& middle, SceneObject&) {
                        middle.GetTransform().SetLocalScale({0.5f, 3, 1});
                    }},
        ChainChange{"MiddlePlacedInTheWorld",
                    [](SceneObject&, SceneObject& middle, SceneObject&) {
                        // A world position set in the middle of the chain must reach the leaf
                        // below it as well.
                        middle.GetTransform().SetPosition({7, 7, 0});
                    }},
        ChainChange{"MiddleMovedUnderAnotherParent",
                    [](SceneObject&, SceneObject& middle, SceneObject& other) {
                        middle.SetParent(&other, false);
                    }},
        ChainChange{"MiddleMovedKeepingItsPlace",
                    [](SceneObject&, SceneObject& middle, SceneObject& other) {
                        // The same move as in the case before, but with the flag that keeps the
                        // world place, so middle's local values have to change instead.
                        middle.SetParent(&other, true);
                    }},
        ChainChange{"MiddleMadeARoot", [](SceneObject&, SceneObject& middle,
                                          SceneObject&) { middle.SetParent(nullptr, false); }}),
    [](const testing::TestParamInfo<ChainChange>& info) { return std::string(info.param.name); });

TEST_F(Lifecycle, ComponentsGetTheCallsTheyInheritOrOverridePrivately) {
    scene().CreateObject("i").AddComponent<Inheriting>(journal, "i.");
    scene().CreateObject("p").AddComponent<Private>(journal);
    // Drops Awake and OnEnable, which came as the components were added, so the comparison starts
    // at Start.
    journal.clear();
    engine.Tick(0.02f);
    EXPECT_EQ(Joined(journal),
              "i.Start p.Start i.FixedUpdate p.FixedUpdate i.Update p.Update i.LateUpdate "
              "p.LateUpdate");
}

// A component made during a phase wakes at once, starts at the next start pass (before the
// second physics step's Update, or at the next frame) and gets no call of the phase it was made in.
struct MadeDuringCase {
    // Names the phase in which the new component is made; the test picks the actor's action by it,
    // and the case takes its name from it.
    const char* phase;
    const char* journal;  // two frames of two physics steps each
};

class MadeDuring : public Lifecycle, public testing::WithParamInterface<MadeDuringCase> {};

TEST_P(MadeDuring, StartsBeforeItsFirstUpdate) {
    Actor& maker = scene().CreateObject("a").AddComponent<Actor>(journal, "a.");
    const std::string phase = GetParam().phase;
    // A reference to the chosen member, so assigning to it below arms the actor itself. A phase
    // that matches none of the first three falls through to LateUpdate.
    Actor::Action& action = phase == "Start"         ? maker.onStart
                            : phase == "FixedUpdate" ? maker.onFixedUpdate
                            : phase == "Update"      ? maker.onUpdate
                                                     : maker.onLateUpdate;
    action = [this] { scene().CreateObject("n").AddComponent<Recorder>(journal, "n."); };
    journal.clear();
    engine.Tick(0.04f);
    // Marks the frame boundary, so the expected text also shows which frame a call fell in.
    journal.push_back("|");
    engine.Tick(0.04f);
    EXPECT_EQ(Joined(journal), GetParam().journal);
}

// Without its Start a component is passed over. Made in the first physics step, n misses the
// second one too, then starts before the Update phase and joins it. Made in Update, it misses that
// frame's LateUpdate and starts at the head of the next frame. Made in Start, it is still ahead in
// that same pass and takes part from the first step on.
INSTANTIATE_TEST_SUITE_P(
    Phases, MadeDuring,
    testing::Values(
        MadeDuringCase{"Start",
                       "a.Start n.Awake n.OnEnable n.Start a.FixedUpdate n.FixedUpdate "
                       "a.FixedUpdate n.FixedUpdate a.Update n.Update a.LateUpdate n.LateUpdate | "
                       "a.FixedUpdate n.FixedUpdate a.FixedUpdate n.FixedUpdate a.Update n.Update "
                       "a.LateUpdate n.LateUpdate"},
        MadeDuringCase{"FixedUpdate",
                       "a.Start a.FixedUpdate n.Awake n.OnEnable a.FixedUpdate n.Start a.Update "
                       "n.Update a.LateUpdate n.LateUpdate | a.FixedUpdate n.FixedUpdate "
                       "a.FixedUpdate n.FixedUpdate a.Update n.Update a.LateUpdate n.LateUpdate"},
        MadeDuringCase{"Update",
                       "a.Start a.FixedUpdate a.FixedUpdate a.Update n.Awake n.OnEnable "
                       "a.LateUpdate | n.Start a.FixedUpdate n.FixedUpdate a.FixedUpdate "
                       "n.FixedUpdate a.Update n.Update a.LateUpdate n.LateUpdate"},
        MadeDuringCase{"LateUpdate",
                       "a.Start a.FixedUpdate a.FixedUpdate a.Update a.LateUpdate n.Awake "
                       "n.OnEnable | n.Start a.FixedUpdate n.FixedUpdate a.FixedUpdate "
                       "n.FixedUpdate a.Update n.Update a.LateUpdate n.LateUpdate"}),
    [](const auto& info) { return std::string(info.param.phase); });

// What an Update changes about others takes effect within the same phase: "e" (made before the
// actor) has had its Update, "l" (made after) has not. Both sit under the object "p"; "q" is an
// inactive object.
struct ChangedDuringCase {
    const char* name;
    // Switches p off before the recorded frame, for the changes that bring something back to life.
    bool parentStartsInactive;
    // Run once from the actor's Update, between the turns of e and l.
    std::function<void(Scene&, SceneObject& p, SceneObject& q, Recorder& l)> change;
    const char* journal;  // the frame of the change (one physics step), then the next frame
};

class ChangedDuringUpdate : public Lifecycle,
                            public testing::WithParamInterface<ChangedDuringCase> {};

TEST_P(ChangedDuringUpdate, TakesEffectInTheSamePhase) {
    const auto& c = GetParam();
    // Creation order is what the test rests on: e, then the actor s, then l, although e and l
    // share a parent and s has none.
    SceneObject& p = scene().CreateObject("p");
    SceneObject& q = scene().CreateObject("q");
    q.SetActive(false);
    scene().CreateObject("e", &p).AddComponent<Recorder>(journal, "e.");
    Actor& actor = scene().CreateObject("s").AddComponent<Actor>(journal, "s.");
    Recorder& l = scene().CreateObject("l", &p).AddComponent<Recorder>(journal, "l.");
    // Lets everybody wake and start first, so the recorded frames hold no Awake or Start. An
    // OnDisable from switching p off is cleared with the rest.
    engine.Tick(0.02f);
    if (c.parentStartsInactive) p.SetActive(false);
    // Captures locals by reference, which holds because the action runs in the next tick, inside
    // this function.
    actor.onUpdate = [&] { c.change(scene(), p, q, l); };
    journal.clear();
    engine.Tick(0.02f);
    journal.push_back("|");
    engine.Tick(0.02f);
    EXPECT_EQ(Joined(journal), c.journal);
}

// The enable and disable calls come inside the change itself. After ActivateParent, e has had its
// turn passed over and gets no Update, l is still ahead and gets one, and both get LateUpdate.
// DestroyObject differs: l keeps its Update and LateUpdate, and its OnDisable and OnDestroy close
// the frame.
INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedDuringUpdate,
    testing::Values(
        ChangedDuringCase{
            "ActivateParent", true,
            [](Scene&, SceneObject& p, SceneObject&, Recorder&) { p.SetActive(true); },
            "s.FixedUpdate s.Update e.OnEnable l.OnEnable l.Update e.LateUpdate "
            "s.LateUpdate l.LateUpdate | e.FixedUpdate s.FixedUpdate l.FixedUpdate "
            "e.Update s.Update l.Update e.LateUpdate s.LateUpdate l.LateUpdate"},
        ChangedDuringCase{
            "DeactivateParent", false,
            [](Scene&, SceneObject& p, SceneObject&, Recorder&) { p.SetActive(false); },
            "e.FixedUpdate s.FixedUpdate l.FixedUpdate e.Update s.Update e.OnDisable "
            "l.OnDisable s.LateUpdate | s.FixedUpdate s.Update s.LateUpdate"},
        ChangedDuringCase{
            "MoveUnderInactiveParent", false,
            [](Scene&, SceneObject&, SceneObject& q, Recorder& l) { l.GetObject().SetParent(&q); },
            "e.FixedUpdate s.FixedUpdate l.FixedUpdate e.Update s.Update l.OnDisable "
            "e.LateUpdate s.LateUpdate | e.FixedUpdate s.FixedUpdate e.Update "
            "s.Update e.LateUpdate s.LateUpdate"},
        ChangedDuringCase{
            "MoveOutOfInactiveParent", true,
            [](Scene&, SceneObject&, SceneObject&, Recorder& l) {
                // Leaves p inactive, so l alone is enabled and e stays silent in both frames.
                l.GetObject().SetParent(nullptr);
            },
            "s.FixedUpdate s.Update l.OnEnable l.Update s.LateUpdate l.LateUpdate | "
            "s.FixedUpdate l.FixedUpdate s.Update l.Update s.LateUpdate l.LateUpdate"},
        ChangedDuringCase{
            "DisableComponent", false,
            [](Scene&, SceneObject&, SceneObject&, Recorder& l) { l.SetEnabled(false); },
            "e.FixedUpdate s.FixedUpdate l.FixedUpdate e.Update s.Update l.OnDisable "
            "e.LateUpdate s.LateUpdate | e.FixedUpdate s.FixedUpdate e.Update "
            "s.Update e.LateUpdate s.LateUpdate"},
        ChangedDuringCase{
            "DestroyObject", false,
            [](Scene& scene, SceneObject&, SceneObject&, Recorder& l) {
                scene.Destroy(l.GetObject());
            },
            "e.FixedUpdate s.FixedUpdate l.FixedUpdate e.Update s.Update l.Update "
            "e.LateUpdate s.LateUpdate l.LateUpdate l.OnDisable l.OnDestroy | "
            "e.FixedUpdate s.FixedUpdate e.Update s.Update e.LateUpdate s.LateUpdate"}),
    [](const auto& info) { return std::string(info.param.name); });

// An object counts as active when its own flag and those of its ancestors are on. The steps change
// flags and parents in turn, so an answer kept from an earlier step would be caught.
TEST_F(Lifecycle, ActiveInHierarchyFollowsEveryAncestor) {
    SceneObject& root = scene().CreateObject("root");
    SceneObject& mid = scene().CreateObject("mid", &root);
    SceneObject& leaf = scene().CreateObject("leaf", &mid);
    SceneObject& off = scene().CreateObject("off");
    off.SetActive(false);
    root.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    // Switched off while root is off already: turning root on again must not bring the leaf back
    // with it.
    mid.SetActive(false);
    root.SetActive(true);
    EXPECT_FALSE(leaf.ActiveInHierarchy());  // its parent's own flag is still off
    mid.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    mid.SetParent(&off);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    off.SetActive(true);
    EXPECT_TRUE(leaf.ActiveInHierarchy());
    // The leaf's own flag goes off before the move, so bringing its parent under an active root
    // revives mid but not the leaf.
    leaf.SetActive(false);
    mid.SetParent(&root);
    EXPECT_TRUE(mid.ActiveInHierarchy());
    EXPECT_FALSE(leaf.ActiveInHierarchy());
}

TEST_F(Lifecycle, OnEnableSeesTheWholeSubtreeAlreadyActive) {
    struct Looker : Component {
        SceneObject* sibling = nullptr;
        bool sawSiblingActive = false;
        // The null check is needed: OnEnable first runs inside AddComponent, before the test has
        // set sibling.
        void OnEnable() override { sawSiblingActive = sibling && sibling->ActiveInHierarchy(); }
    };
    SceneObject& parent = scene().CreateObject("parent");
    Looker& looker = scene().CreateObject("first", &parent).AddComponent<Looker>();
    looker.sibling = &scene().CreateObject("second", &parent);
    // Off and on again gives a second OnEnable, now with sibling set. The looker's object comes
    // before its sibling, so activating objects one by one with their callbacks would show the
    // sibling still inactive.
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_TRUE(looker.sawSiblingActive);
}

TEST_F(Lifecycle, AStartThatWakesOthersStartsOnlyThoseMadeAfterItInTheSamePass) {
    SceneObject& before = scene().CreateObject("x");
    before.SetActive(false);
    before.AddComponent<Recorder>(journal, "x.");
    Actor& maker = scene().CreateObject("c").AddComponent<Actor>(journal, "c.");
    SceneObject& after = scene().CreateObject("y");
    after.SetActive(false);
    after.AddComponent<Recorder>(journal, "y.");
    // The start pass has gone past x but not yet reached y. So y starts at once and takes part in
    // the physics step, while x waits for the start pass before Update and misses FixedUpdate.
    maker.onStart = [&] {
        before.SetActive(true);
        after.SetActive(true);
    };
    journal.clear();
    engine.Tick(0.02f);
    EXPECT_EQ(Joined(journal),
              "c.Start x.Awake x.OnEnable y.Awake y.OnEnable y.Start c.FixedUpdate y.FixedUpdate "
              "x.Start x.Update c.Update y.Update x.LateUpdate c.LateUpdate y.LateUpdate");
}

TEST_F(Lifecycle, ComponentsWokenLateStillStartInCreationOrder) {
    SceneObject& late = scene().CreateObject("x");
    late.SetActive(false);
    late.AddComponent<Recorder>(journal, "x.");
    Recorder& disabled = scene().CreateObject("b").AddComponent<Recorder>(journal, "b.");
    // Already awake, but switched off before a first frame, so it has not had its Start yet.
    disabled.SetEnabled(false);
    SceneObject& hidden = scene().CreateObject("z");
    hidden.AddComponent<Recorder>(journal, "z.");
    hidden.SetActive(false);
    // Two frames go by while x is asleep, b disabled and z inactive, so all three still owe their
    // Start.
    Frames(2);
    // Woken in the order z, b, x, the reverse of their creation. Starting in the order of waking
    // would give z first; the expected journal has x, b, z, and the later phases keep that order
    // too.
    hidden.SetActive(true);
    disabled.SetEnabled(true);
    late.SetActive(true);
    journal.clear();
    engine.Tick(0.02f);
    EXPECT_EQ(Joined(journal),
              "x.Start b.Start z.Start x.FixedUpdate b.FixedUpdate z.FixedUpdate x.Update "
              "b.Update z.Update x.LateUpdate b.LateUpdate z.LateUpdate");
}
