#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/core/Component.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace {
struct Base : Component {};
struct Derived final : Base {};
struct Other final : Component {};

// The look-ups keep a list per type (the scene's, and each object's of its own components) from the
// first time a type is asked for: what is made, switched off or destroyed afterwards must show in
// the next answer as it would in a scan.
class FindObjectsOfTypeTest : public EngineFixture {
protected:
    template <typename T>
    T& Make(const char* name) {
        return scene().CreateObject(name).AddComponent<T>();
    }
};

TEST_F(FindObjectsOfTypeTest, FindsWhatIsMadeAfterTheFirstLookUpInCreationOrder) {
    Base& first = Make<Base>("first");
    EXPECT_EQ(scene().FindObjectsOfType<Base>(), std::vector<Base*>{&first});
    Make<Other>("other");
    Derived& later = Make<Derived>("later");
    EXPECT_EQ(scene().FindObjectsOfType<Base>(), (std::vector<Base*>{&first, &later}));
    EXPECT_EQ(scene().FindObjectOfType<Derived>(), &later);
}

TEST_F(FindObjectsOfTypeTest, LeavesOutWhatIsSwitchedOff) {
    Base& off = Make<Base>("off");
    Base& inactive = Make<Base>("inactive");
    Base& kept = Make<Base>("kept");
    ASSERT_EQ(scene().FindObjectsOfType<Base>().size(), 3u);
    off.SetEnabled(false);
    inactive.GetObject().SetActive(false);
    EXPECT_EQ(scene().FindObjectsOfType<Base>(), std::vector<Base*>{&kept});
}

// A destroyed component's memory is gone after the frame: its type's list must let go of it.
TEST_F(FindObjectsOfTypeTest, ForgetsDestroyedComponents) {
    Base& gone = Make<Base>("gone");
    Base& lone = Make<Base>("lone");
    Base& kept = Make<Base>("kept");
    ASSERT_EQ(scene().FindObjectsOfType<Base>().size(), 3u);
    scene().Destroy(gone.GetObject());
    scene().Destroy(lone);
    Frames(1);
    EXPECT_EQ(scene().FindObjectsOfType<Base>(), std::vector<Base*>{&kept});
}

TEST_F(FindObjectsOfTypeTest, AnObjectsLookUpsFollowItsComponentsComingAndGoing) {
    SceneObject& object = scene().CreateObject("object");
    EXPECT_EQ(object.GetComponent<Base>(), nullptr);
    Derived& derived = object.AddComponent<Derived>();
    EXPECT_EQ(object.GetComponent<Base>(), &derived);
    Base& base = object.AddComponent<Base>();
    EXPECT_EQ(object.GetComponents<Base>(), (std::vector<Base*>{&derived, &base}));
    scene().Destroy(derived);
    Frames(1);
    EXPECT_EQ(object.GetComponent<Base>(), &base);
    EXPECT_EQ(object.GetComponent<Derived>(), nullptr);
}
}  // namespace
