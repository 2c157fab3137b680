// The bot on the real world map, left where no attack button can be tapped: it must still reach
// one and start a battle. A drag that starts on a part of the world (a continent's circle) must
// not be taken for a tap on it, which would jump the camera back; and where the map's drag bounds
// stop the camera short of every button, zooming out brings them in.
#include <gtest/gtest.h>

#include <sstream>

#include "autoplay/Autoplay.h"
#include "autoplay/ScreenReader.h"
#include "battle/GameManager.h"
#include "platform/render/Camera.h"
#include "scenes/RegionsScene.h"
#include "scenes/RegionsSceneFixture.h"
#include "tutorials/TapConquereTutorial.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/RegionMapMovement.h"
#include "worldmap/WorldPart.h"
#include "worldmap/model/GameStateManager.h"

using Tamber::Balance::GameManager;

namespace {

// Long enough for many drags and zoom steps, far shorter than the bot's own stuck limit.
constexpr double c_reachSeconds = 120;

struct StartCase {
    const char* name;
    // Where the camera is put once the map is open: over this part of the world's circle, else
    // at `place`.
    const char* worldPart;
    Vector2 place;
    // The drag bounds shrunk to nothing: the camera can only come back towards the map's middle.
    bool fenced;
    // Drags alone cannot bring a button in: the camera must zoom out.
    bool zoomsOut;
};

class AutoplayOnTheMap : public RegionsSceneFixture, public testing::WithParamInterface<StartCase> {
protected:
    // The map opened and its opening camera move over, then the camera put where the case says.
    // The attack hint of level 1 is passed: the bot reaches for whichever button it finds.
    void OpenAt(const StartCase& c) {
        engine.Saves().SaveBool(TapConquereTutorial::c_passedKey, true);
        engine.Scenes().LoadScene(RegionsScene::Name);
        Seconds(4);
        Camera& camera = *Camera::Main(engine);
        if (c.fenced) camera.GetComponent<RegionMapMovement>()->_cameraRectMax = {};
        Vector3 place{c.place.x, c.place.y, 0};
        for (const WorldPart* part : scene().FindObjectsOfType<WorldPart>())
            if (c.worldPart && part->GetObject().Name() == c.worldPart) place = part->ToPart;
        CameraToRegion::PutMainCameraOver(engine, place);
        Frames(2);
    }

    // The bot sees buttons once the map takes taps, none of which it may tap from here.
    void ExpectNoButtonTappable() {
        const GameState state = GameStateManager::CurrentGameState();
        GameStateManager::SetCurrentGameState(GameState::Region);
        ScreenReader screen(engine);
        screen.SceneLoaded(RegionsScene::Name);
        const std::vector<Vector2> buttons = screen.AttackButtons();
        ASSERT_FALSE(buttons.empty());
        for (Vector2 at : buttons) EXPECT_FALSE(screen.Tappable(at)) << at.x << ", " << at.y;
        GameStateManager::SetCurrentGameState(state);
    }
};

TEST_P(AutoplayOnTheMap, ReachesAnAttackButtonAndStartsABattle) {
    OpenAt(GetParam());
    ExpectNoButtonTappable();
    const Camera& camera = *Camera::Main(engine);
    const float size = camera.orthographicSize;
    bool began = false;
    float sizeAtTap = 0;
    // The battle's own framing move has only begun: the size is the one the tap was made at.
    GameManager::Instance->OnBattleStartEvent.AddListener([&] {
        began = true;
        sizeAtTap = camera.orthographicSize;
        engine.Quit();
    });

    std::ostringstream out;
    AutoplayOptions options;
    options.frames = int64_t(c_reachSeconds * engine.GetTime().targetFrameRate);
    Autoplay autoplay(engine, options, out);
    std::string error;
    autoplay.Run(error);

    ASSERT_TRUE(began) << out.str();
    EXPECT_EQ(error, "");
    EXPECT_EQ(sizeAtTap > size, GetParam().zoomsOut) << size << " -> " << sizeAtTap;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayOnTheMap,
    testing::Values(
        // Far south of the country, the middle of the screen on Africa's circle.
        StartCase{"on_a_part_of_the_world", "Africa", {}, false, false},
        // Out at sea west of Africa, on no part's circle, with the country farther out.
        StartCase{"fenced_short_of_the_targets", nullptr, {-1.5f, 3.6f}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
