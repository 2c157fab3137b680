// Taps on the map's objects through the player's input: a quick tap acts on release and again on
// the click unless the first call covered the map, a long press acts once on the click, and the
// map ignores taps outside the map state and while the camera moves.
#include <gtest/gtest.h>

#include "platform/core/EngineFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/Camera.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/RegionBase.h"
#include "worldmap/model/GameStateManager.h"

namespace {

// Counts its taps; one that starts a battle switches the map away, as an attack button does.
class CountingBase final : public RegionBase {
public:
    int checks = 0;
    bool startsBattle = false;
    void Check() override {
        ++checks;
        if (startsBattle) GameStateManager::SetState(GameState::Province);
    }
};

struct TapCase {
    const char* name;
    double holdSeconds;
    bool startsBattle;
    GameState state;
    bool cameraMoving;
    int wantChecks;
};

class TapTiming : public EngineFixture, public testing::WithParamInterface<TapCase> {
protected:
    TapTiming() {
        SceneObject& camera = scene().CreateObject("Main Camera");
        camera.SetTag("MainCamera");
        camera.GetTransform().SetPosition({0, 0, -10});
        _camera = &camera.AddComponent<Camera>();
        state = &scene().CreateObject("Game State").AddComponent<GameStateManager>();
        SceneObject& object = scene().CreateObject("Button");
        object.GetTransform().SetPosition({1, 1, 0});
        object.AddComponent<CircleCollider2D>().radius = 0.5f;
        button = &object.AddComponent<CountingBase>();
        Frames(1);
    }
    ~TapTiming() override { CameraToRegion::IsCameraZoom = false; }

    void Tap(double holdSeconds) {
        Input& input = engine.GetInput();
        const Vector3 at = _camera->WorldToScreenPoint({1, 1, 0});
        input.FeedMouseMove(at.x, at.y);
        input.FeedMouseButton(0, true);
        Frames(1);
        Seconds(holdSeconds);
        input.FeedMouseButton(0, false);
        Frames(2);
    }

    GameStateManager* state = nullptr;
    CountingBase* button = nullptr;

private:
    Camera* _camera = nullptr;
};

TEST_P(TapTiming, ChecksAsOftenAsTheMapAllows) {
    const TapCase& c = GetParam();
    GameStateManager::SetState(c.state);
    CameraToRegion::IsCameraZoom = c.cameraMoving;
    button->startsBattle = c.startsBattle;

    Tap(c.holdSeconds);

    EXPECT_EQ(button->checks, c.wantChecks);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TapTiming,
    testing::Values(
        TapCase{"QuickTapActsOnReleaseAndOnClick", 0.1, false, GameState::Region, false, 2},
        TapCase{"QuickTapThatStartsABattleActsOnce", 0.1, true, GameState::Region, false, 1},
        TapCase{"LongPressActsOnceOnTheClick", 0.3, true, GameState::Region, false, 1},
        TapCase{"LongPressOnAPlainObject", 0.3, false, GameState::Region, false, 1},
        TapCase{"IgnoredUnderAMenu", 0.1, false, GameState::Menu, false, 0},
        TapCase{"IgnoredInBattle", 0.1, false, GameState::Province, false, 0},
        TapCase{"IgnoredWhileTheCameraMoves", 0.1, false, GameState::Region, true, 0}),
    [](const testing::TestParamInfo<TapCase>& info) { return std::string(info.param.name); });

}  // namespace
