// Invasion notices queued behind menus and cleared by a battle; the quick tap on a part of the
// world; the opening zoom; the map music setting; the shipped camera settings.
#include <filesystem>

#include "CameraFixture.h"
#include "battle/GameManager.h"
#include "platform/assets/Resources.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/AudioSource.h"
#include "platform/store/PreferenceStore.h"
#include "shell/MenuUI.h"
#include "worldmap/CamIn.h"
#include "worldmap/GameNotification.h"
#include "worldmap/InGameSettings.h"
#include "worldmap/MapCameraSettings.h"
#include "worldmap/MapTagInvader.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/WorldPart.h"

namespace {

using Tamber::Balance::GameManager;

// The name is kept as a bare pointer, so pass a string that outlives the template, such as a
// literal.
ObjectTemplate Named(const char* name) {
    return [name](Scene& scene, SceneObject* parent) -> SceneObject& {
        return scene.CreateObject(name, parent);
    };
}

ObjectTemplate EdgeMarker() {
    return [](Scene& scene, SceneObject* parent) -> SceneObject& {
        SceneObject& object = scene.CreateObject("Edge", parent);
        object.AddComponent<MapTagInvader>();
        return object;
    };
}

class InvasionNotices : public CameraFixture {
protected:
    // The templates, the panel and the scaler are all in place before the first frame runs. That
    // frame passes here, so each test begins with a notice system that has already been through
    // one.
    InvasionNotices() {
        SceneObject& holder = scene().CreateObject("Battle");
        holder.SetActive(false);  // only its start event is wanted here
        GameManager::Instance = &holder.AddComponent<GameManager>();
        scaler = &scene().CreateObject("Scaler").AddComponent<ScaleRegionBallsSystem>();
        scaler->_camReg = mover;
        panel = &scene().CreateObject("Invader Panel");
        notices = &scene().CreateObject("Notices").AddComponent<GameNotification>();
        notices->_mapMarkTemplate = Named("Mark");
        notices->_edgeMarkerTemplate = EdgeMarker();
        notices->InvaderUIPanel = panel;
        notices->_scaleSystem = scaler;
        Frames(1);
    }
    // Every child of the notices object is read as a mark, in child order, so nothing else may be
    // parented there.
    std::vector<Vector3> MarkPositions() const {
        std::vector<Vector3> out;
        for (SceneObject* mark : notices->GetObject().Children())
            out.push_back(mark->GetTransform().Position());
        return out;
    }
    // Edge markers live under the panel and not beside the marks. Each child must carry a
    // MapTagInvader, since the component is used without a check.
    std::vector<Vector3> EdgeMarkerPoints() const {
        std::vector<Vector3> out;
        for (SceneObject* edge : panel->Children())
            out.push_back(edge->GetComponent<MapTagInvader>()->Point());
        return out;
    }

    ScaleRegionBallsSystem* scaler = nullptr;
    SceneObject* panel = nullptr;
    GameNotification* notices = nullptr;
};

TEST_F(InvasionNotices, RaisedBehindAMenuAppearOnActivateInOrder) {
    GameStateManager::SetState(GameState::Menu);
    notices->SetNotifInvadePlayerProvince({3, 1, 0});
    notices->SetNotifInvadePlayerProvince({-2, 4, 0});
    EXPECT_TRUE(MarkPositions().empty());
    EXPECT_TRUE(EdgeMarkerPoints().empty());
    notices->Activate();
    const std::vector<Vector3> want{{3, 1, 0}, {-2, 4, 0}};
    EXPECT_EQ(MarkPositions(), want);
    EXPECT_EQ(EdgeMarkerPoints(), want);
    // The first call emptied the queue, so a second one must add no copies: two marks, not four.
    notices->Activate();
    EXPECT_EQ(MarkPositions().size(), 2u);
}

TEST_F(InvasionNotices, OnTheMapAppearAtOnceScaledWithTheZoom) {
    notices->SetNotifInvadePlayerProvince({3, 1, 0});
    ASSERT_EQ(MarkPositions().size(), 1u);
    // One notice makes a mark and an edge marker, but only one object joins the scaled list. The
    // edge marker is not scaled with the zoom.
    ASSERT_EQ(scaler->_scaleObjects.size(), 1u);
    EXPECT_EQ(notices->GetObject().Children()[0]->GetTransform().LocalScale(),
              (Vector3{2, 2, 2}));  // size 5 clamped to the largest marker scale
}

TEST_F(InvasionNotices, BattleStartRemovesEveryNotice) {
    notices->SetNotifInvadePlayerProvince({3, 1, 0});
    notices->SetNotifInvadePlayerProvince({5, 1, 0});
    GameManager::Instance->OnBattleStartEvent.Invoke();
    // The removal is given a frame to take effect before the children are counted.
    Frames(1);
    EXPECT_TRUE(MarkPositions().empty());
    EXPECT_TRUE(EdgeMarkerPoints().empty());
}

// Europe on the zoomed-out map: a collider around the screen centre that jumps to (4, 6).
class WorldParts : public CameraFixture {
protected:
    WorldParts() {
        SceneObject& object = scene().CreateObject("Europe");
        // With the camera at the origin, a circle of radius 1 there lies under the screen centre,
        // which is where Press() puts the pointer.
        object.AddComponent<CircleCollider2D>().radius = 1;
        part = &object.AddComponent<WorldPart>();
        part->ToPart = {4, 6, 0};
    }
    // The pointer is moved before the button goes down, so the press begins over the part. The
    // last frame lets the release be noticed; without it a tap would not have ended when the test
    // looks.
    void Press(double seconds) {
        Input& input = engine.GetInput();
        input.FeedMouseMove(kCentre.x, kCentre.y);
        input.FeedMouseButton(0, true);
        Seconds(seconds);
        input.FeedMouseButton(0, false);
        Frames(1);
    }
    WorldPart* part = nullptr;
};

TEST_F(WorldParts, QuickTapJumpsAndStopsAMove) {
    bool done = false;
    mover->Zoom(
        {-5, 0, -10}, 3, 0.5f, [&] { done = true; }, false, false);
    // The tap comes while the zoom towards x = -5 is still under way, so the jump has to win over
    // a running move.
    Press(0.2);
    EXPECT_EQ(CameraPosition(), (Vector3{4, 6, -10}));
    Seconds(3);
    // A stopped move must not report its end. Three more seconds would let a surviving one finish,
    // call back and drag the camera off (4, 6).
    EXPECT_FALSE(done);
    EXPECT_EQ(CameraPosition(), (Vector3{4, 6, -10}));
}

TEST_F(WorldParts, LongPressOrAnotherStateStays) {
    Press(0.7);
    EXPECT_EQ(CameraPosition(), (Vector3{0, 0, -10}));
    // The same 0.2 second tap that jumps on the map is used here, so the state alone holds the
    // camera still. The 0.7 second press before it was refused for its length.
    GameStateManager::SetState(GameState::Menu);
    Press(0.2);
    EXPECT_EQ(CameraPosition(), (Vector3{0, 0, -10}));
}

TEST_F(CameraFixture, OpeningZoomFollowsItsCurveThenGoes) {
    CamIn& opening = scene().CreateObject("Opening").AddComponent<CamIn>();
    opening.animationCurve = AnimationCurve({{0, 4}, {1, 1}});
    opening.size = 2;
    opening.time = 1;
    opening.startSize = 10;
    Frames(1);
    // The size is the curve's value times `size`: 4 * 2 = 8 at the start and 1 * 2 = 2 at the end.
    // Reading 8 and not the startSize of 10 shows that the curve already rules after one frame.
    EXPECT_FLOAT_EQ(camera->orthographicSize, 8);
    Seconds(2);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 2);
    EXPECT_EQ(scene().FindObjectOfType<CamIn>(), nullptr);
}

TEST_F(CameraFixture, MapMusicFollowsTheMusicSetting) {
    AudioSource& music = camera->GetObject().AddComponent<AudioSource>();
    // A stored 1 means the music is off. It is written before the settings object exists, so the
    // value is there when that object first reads it.
    engine.Prefs().SetInt(MenuUI::c_musicKey, 1);
    scene().CreateObject("Settings").AddComponent<InGameSettings>();
    Frames(1);
    EXPECT_FALSE(music.Enabled());
}

TEST(MapCameraSettingsTest, ShippedValuesRead) {
    // Four steps up from this source file pass camera, worldmap and tests and end at the project
    // root, so moving the file to another depth breaks the path.
    const auto assets =
        std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
        "assets";
    if (Resources::Root() != assets) Resources::SetRoot(assets);
    const MapCameraSettings s = MapCameraSettings::Load();
    EXPECT_LT(s.ZoomMinSize, s.ZoomMaxSize);
    EXPECT_GT(s.FramingSpeed, 0);
    // The map's extent holds the map's centre.
    EXPECT_GT(s.DragBounds.width, 0);
    EXPECT_GT(s.DragBounds.height, 0);
    EXPECT_TRUE(s.DragBounds.Contains({0, 0}));
    // A move's curve must begin at 0 and end at 1, or the camera would leave its start with a jump
    // or miss its target.
    EXPECT_FLOAT_EQ(s.CameraCurve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(s.CameraCurve.Evaluate(1), 1);
    // The opening sets the size to curve times size, so this product must match the starting size
    // or the first frame would jump.
    EXPECT_NEAR(s.OpeningCurve.Evaluate(0) * s.OpeningSize, s.OpeningStartSize, 0.01f);
}

}  // namespace
