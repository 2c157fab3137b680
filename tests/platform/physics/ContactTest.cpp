// Trigger contacts: told to both sides once when they begin and once when they end, and never
// about objects that have left the simulation.
#include "platform/physics/PhysicsFixture.h"

namespace {

// Changes balls between physics steps and checks what each side's Recorder heard of the contacts.
// Contacts begin and end only within Step, so a move, a layer change or a departure shows its
// effect at the next one. Recorder counts add up over a whole test, so a second enter means a new
// contact rather than a repeat. Parameterised suites run the same checks over the ways of leaving
// and over pairs of layers and triggers.
class ContactTest : public PhysicsFixture {};

TEST_F(ContactTest, BothSidesHearOneEnterPerContactAndOneExitAfterSeparation) {
    auto& a = Ball("a", {0, 0});
    auto& b = Ball("b", {0.8f, 0});
    Step();
    // The second step with nothing moved shows that a lasting contact is not told again. The pair
    // of steps after the separation does the same for the exit.
    Step();
    EXPECT_EQ(Recorder(a).enters, 1);
    EXPECT_EQ(Recorder(b).enters, 1);
    EXPECT_EQ(Recorder(a).touching, std::multiset<std::string>{"b"});
    EXPECT_EQ(Recorder(b).touching, std::multiset<std::string>{"a"});

    b.GetTransform().SetPosition({3, 0});
    Step();
    Step();
    EXPECT_EQ(Recorder(a).exits, 1);
    EXPECT_EQ(Recorder(b).exits, 1);
    EXPECT_TRUE(Recorder(a).touching.empty());

    // Overlapping again after an exit is a new contact, so the count goes to 2.
    b.GetTransform().SetPosition({0.5f, 0});
    Step();
    EXPECT_EQ(Recorder(a).enters, 2);
}

TEST_F(ContactTest, BodiesMoveByVelocityOrToTheirRequestedPositionAtTheStep) {
    auto& a = Ball("a", {-2, 0}, 0.1f);
    auto& b = Ball("b", {2, 0}, 0.1f);
    auto& body = a.GetObject().AddComponent<Rigidbody2D>();
    // A step thus lasts 0.02 seconds, and the first one takes a from -2 to -1.
    body.velocity = {50, 0};  // 1 unit per step
    Step();
    EXPECT_NEAR(body.Position().x, -1, 1e-5);
    auto& other = b.GetObject().AddComponent<Rigidbody2D>();
    other.MovePosition({-1, 0});
    EXPECT_EQ(other.Position(), Vector2(2, 0)) << "a requested move waits for the step";
    // Without this, a would move on to 0 in the next step, a full unit from b's new place at -1.
    // With radii of 0.1 they would not touch.
    body.velocity = {};
    Step();
    EXPECT_EQ(other.Position(), Vector2(-1, 0));
    // Before this step the balls were 3 units apart, so an enter now can only come from testing
    // the positions reached within the same step.
    EXPECT_EQ(Recorder(a).enters, 1) << "the contact is found after the bodies moved";
}

// The ways a collider leaves the simulation while touching another.
struct LeaveCase {
    const char* name;
    void (*leave)(Collider2D& c);
    // Undoes `leave` and must run after it: in the parent case it reactivates the parent that
    // `leave` created.
    void (*comeBack)(Collider2D& c);
};

class ContactLeave : public ContactTest, public testing::WithParamInterface<LeaveCase> {};

// Only a hears the exit. The old contact is dropped for both sides, so when b returns to the same
// place both count a second enter.
TEST_P(ContactLeave, TheOtherSideHearsTheEndAndARejoinIsANewContact) {
    auto& a = Ball("a", {0, 0});
    auto& b = Ball("b", {0.5f, 0});
    Step();
    GetParam().leave(b);
    Step();
    EXPECT_EQ(Recorder(a).exits, 1);
    EXPECT_EQ(Recorder(b).enters, 1) << "the side that left hears nothing more";
    EXPECT_EQ(physics().ContactCount(), 0u);
    GetParam().comeBack(b);
    Step();
    EXPECT_EQ(Recorder(a).enters, 2);
    EXPECT_EQ(Recorder(b).enters, 2);
}

// The balls overlap at both steps, so comparing overlaps alone would show an unbroken contact.
// Leaving must itself end the old one, which gives a an exit and then a new enter in a single
// step.
TEST_P(ContactLeave, LeavingAndComingBackBetweenStepsStillEndsTheOldContact) {
    auto& a = Ball("a", {0, 0});
    auto& b = Ball("b", {0.5f, 0});
    Step();
    GetParam().leave(b);
    GetParam().comeBack(b);
    Step();
    EXPECT_EQ(Recorder(a).exits, 1);
    EXPECT_EQ(Recorder(a).enters, 2);
    // `touching` is a multiset, so b's name would be in it twice if the new enter came without the
    // exit.
    EXPECT_EQ(Recorder(a).touching.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ContactLeave,
    testing::Values(LeaveCase{"deactivated", [](Collider2D& c) { c.GetObject().SetActive(false); },
                              [](Collider2D& c) { c.GetObject().SetActive(true); }},
                    LeaveCase{"collider_disabled", [](Collider2D& c) { c.SetEnabled(false); },
                              [](Collider2D& c) { c.SetEnabled(true); }},
                    LeaveCase{"parent_deactivated",
                              [](Collider2D& c) {
                                  SceneObject& parent =
                                      c.GetObject().GetScene().CreateObject("parent");
                                  // The ball itself stays active here. It leaves the simulation
                                  // only because an object above it is inactive.
                                  c.GetObject().SetParent(&parent);
                                  parent.SetActive(false);
                              },
                              [](Collider2D& c) { c.GetObject().Parent()->SetActive(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactTest, DestroyedObjectMidContactLeavesNoDanglingContact) {
    auto& a = Ball("a", {0, 0});
    auto& b = Ball("b", {0.5f, 0});
    Step();
    scene().Destroy(b.GetObject());
    // Lets the destruction take effect before the step. `b` is not used after this, and only a's
    // collider should be left.
    Frames(1);
    Step();
    EXPECT_EQ(physics().ContactCount(), 0u);
    EXPECT_EQ(physics().ColliderCount(), 1u);
    EXPECT_EQ(Recorder(a).enters, 1);
}

// Two enemy units that meet both stop; here the first to hear of it deactivates the other,
// which then must not be told any more.
class Deactivator final : public Component {
public:
    // Runs in the middle of a step, while contacts are still being told, so the other side may
    // leave between the two calls for one contact.
    void OnTriggerEnter2D(Collider2D& other) override { other.GetObject().SetActive(false); }
};

// a entered first and so is told first, and its Deactivator switches b off before b's turn. The
// contact had begun for a, so a still gets its exit, but only at the next step.
TEST_F(ContactTest, ASideDeactivatedByTheOthersCallbackIsNotToldAndDropsOut) {
    auto& a = Ball("a", {0, 0});
    auto& b = Ball("b", {0.5f, 0});
    a.GetObject().AddComponent<Deactivator>();
    Step();
    EXPECT_EQ(Recorder(a).enters, 1);
    EXPECT_EQ(Recorder(b).enters, 0);
    Step();
    EXPECT_EQ(Recorder(a).exits, 1);
    EXPECT_EQ(physics().ContactCount(), 0u);
}

struct PairCase {
    const char* name;
    int layerA, layerB;
    // One trigger of the two is enough for a contact to be reported.
    bool triggerA, triggerB;
    bool ignoreLayers;  // the matrix says layers A and B do not touch
    bool wantContact;
};

class ContactFilter : public ContactTest, public testing::WithParamInterface<PairCase> {};

TEST_P(ContactFilter, FollowsLayerMatrixAndTriggers) {
    const auto& c = GetParam();
    // Set before the balls exist, so the pair is ignored from its first step on.
    if (c.ignoreLayers) physics().IgnoreLayerCollision(c.layerA, c.layerB);
    auto& a = Ball("a", {0, 0}, 0.5f, c.layerA, c.triggerA);
    Ball("b", {0.5f, 0}, 0.5f, c.layerB, c.triggerB);
    Step();
    EXPECT_EQ(Recorder(a).enters, c.wantContact ? 1 : 0);
}

// Each case that wants no contact has one reason for it: two solids, an ignored pair of layers, or
// layer 40, which gets no contact even though both balls are triggers and nothing is ignored. A
// layer can also be ignored against itself, as the 9 and 9 case shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContactFilter,
    testing::Values(PairCase{"same_layer", 8, 8, true, true, false, true},
                    PairCase{"one_trigger_is_enough", 8, 9, true, false, false, true},
                    PairCase{"two_solids_are_not_reported", 8, 9, false, false, false, false},
                    PairCase{"ignored_layers", 8, 9, true, true, true, false},
                    PairCase{"ignored_within_one_layer", 9, 9, true, true, true, false},
                    PairCase{"layer_out_of_range", 8, 40, true, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A pooled unit changes layer as it changes side, and the matrix may change during a game.
TEST_F(ContactTest, LayersAndTheMatrixAsTheyStandAtTheStepDecide) {
    physics().IgnoreLayerCollision(10, 10);
    auto& a = Ball("a", {0, 0}, 0.5f, 10);
    auto& b = Ball("b", {0.5f, 0}, 0.5f, 10);
    Step();
    EXPECT_EQ(Recorder(a).enters, 0);
    // Only layer 10 against itself is ignored, so moving one ball to layer 11 lets the unmoved
    // pair touch.
    b.GetObject().SetLayer(11);
    Step();
    EXPECT_EQ(Recorder(a).enters, 1);
    physics().IgnoreLayerCollision(10, 11);
    Step();
    EXPECT_EQ(Recorder(a).exits, 1);
    b.isTrigger = a.isTrigger = false;
    // Opens the matrix again in the same gap in which both triggers are cleared, so that being two
    // solids is the only thing left to stop a new enter.
    physics().IgnoreLayerCollision(10, 11, false);
    Step();
    EXPECT_EQ(Recorder(a).enters, 1) << "two solids";
}

// Writes every contact that begins to one shared list.
class EnterLog final : public Component {
public:
    // Must be set before the first step that brings a contact, as the callback uses it without a
    // check.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
        // The listener comes first, then the object it met: "p0<q0" is p0 being told about q0.
        log->push_back(GetObject().Name() + "<" + other.GetObject().Name());
    }
};

// Contacts are told in the order their colliders entered the world, wherever they lie: the same
// run is told the same way, whatever cells the grid makes.
TEST_F(ContactTest, ContactsBeginInTheOrderTheirCollidersEntered) {
    std::vector<std::string> log;
    auto ball = [&](const std::string& name, Vector2 at, float radius = 0.5f) {
        Ball(name, at, radius).GetObject().AddComponent<EnterLog>().log = &log;
    };
    for (int i = 0; i < 3; ++i) ball("p" + std::to_string(i), {-20.f * float(i), 5.f * float(i)});
    // The q balls enter in reverse, so entry order differs from both name order and position. Each
    // q is half a unit from its own p, while the groups are more than 20 units apart.
    for (int i = 2; i >= 0; --i)
        ball("q" + std::to_string(i), {-20.f * float(i) + 0.5f, 5.f * float(i)});
    Step();
    // With radius 30 the hub reaches all six balls, the farthest about 21 units away, and so
    // touches them across many different places.
    ball("hub", {-20, 5}, 30);
    ball("late", {0.2f, 0});
    Step();
    // Pairs are sorted by the collider that entered earlier, then by the other: p0 meets hub and
    // late before p1 meets hub, and q2 comes before q1. Within a pair the earlier one is told
    // first. The second step adds only its nine new pairs, not the three that last.
    EXPECT_EQ(log, (std::vector<std::string>{"p0<q0",   "q0<p0",   "p1<q1",    "q1<p1",   "p2<q2",
                                             "q2<p2",   "p0<hub",  "hub<p0",   "p0<late", "late<p0",
                                             "p1<hub",  "hub<p1",  "p2<hub",   "hub<p2",  "q2<hub",
                                             "hub<q2",  "q1<hub",  "hub<q1",   "q0<hub",  "hub<q0",
                                             "q0<late", "late<q0", "hub<late", "late<hub"}));
}

TEST_F(ContactTest, CollidersOfOneObjectDoNotTouchEachOther) {
    auto& a = Ball("a", {0, 0});
    // Both colliders are triggers at the same place, so only their shared object keeps them from
    // being reported.
    a.GetObject().AddComponent<CircleCollider2D>().isTrigger = true;
    Step();
    EXPECT_EQ(Recorder(a).enters, 0);
}

// The pair has no order: what is set for 3 and 5 is read back as 5 and 3, and undone that way
// round too.
TEST_F(ContactTest, IgnoringLayersCanBeUndone) {
    physics().IgnoreLayerCollision(3, 5);
    EXPECT_TRUE(physics().GetIgnoreLayerCollision(5, 3));
    physics().IgnoreLayerCollision(5, 3, false);
    EXPECT_FALSE(physics().GetIgnoreLayerCollision(3, 5));
}

}  // namespace
