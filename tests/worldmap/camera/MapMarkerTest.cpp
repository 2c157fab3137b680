// Edge markers: when a place counts as off screen, where the arrow goes and points, the invasion
// tag that goes for good, and the player's marker with its level gate.
#include "CameraFixture.h"
#include "battle/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "skins/SkinSystem.h"
#include "worldmap/MapTagInvader.h"
#include "worldmap/PlayerMarker.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/Level.h"

namespace {

using Tamber::Balance::GameManager;

// The camera at the origin with size 5 sees x within ±2.8125 and y within ±5.
constexpr float kHalfWidth = 2.8125f;

// An arrow marker is built around any point, and a marker counts as shown only through Shown().
// The derived fixtures reuse both, so a marker type needs the members _rectTransform,
// _displayObject and _rotator to fit MakeMarker.
class MapMarkers : public CameraFixture {
protected:
    // A marker of type T pointing at `point`, with a visible part and an arrow.
    template <typename T>
    T& MakeMarker(Vector3 point, const std::function<void(T&)>& setUp = {}) {
        // The references are filled in while this scope is open. setUp runs last inside it, so it
        // may rely on the display object and the arrow; the player's marker hangs its flag under
        // the former.
        Scene::ConstructionScope construction(scene());
        SceneObject& object = scene().CreateObject("Marker");
        object.GetTransform().SetPosition(point);
        T& marker = object.AddComponent<T>();
        marker._rectTransform = &object.AddComponent<RectTransform>();
        marker._displayObject = &scene().CreateObject("Display", &object);
        marker._rotator = &scene().CreateObject("Arrow", &object);
        if (setUp) setUp(marker);
        return marker;
    }
    // Two switches decide this: the marker's own object, with its parents, and the visible part. A
    // marker that is alive but idle has only the second one off, so both must be read.
    static bool Shown(const MapMarker& marker) {
        return marker.GetObject().ActiveInHierarchy() && marker._displayObject->ActiveSelf();
    }
};

struct EdgeCase {
    const char* name;
    Vector3 point;
    bool shown;
};

class MarkerEdge : public MapMarkers, public testing::WithParamInterface<EdgeCase> {};

TEST_P(MarkerEdge, ShowsOnlyForPlacesOffScreen) {
    MapMarker& marker = MakeMarker<MapMarker>(GetParam().point);
    Frames(1);
    EXPECT_EQ(Shown(marker), GetParam().shown);
}

// A place exactly on the edge still counts as on screen: x = 2.8125 and y = 5 stay hidden, while
// 2.8225 and -5.01 show the marker. The last case keeps x at 1, inside the view, so y alone puts
// it outside. The names become test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, MarkerEdge,
                         testing::Values(EdgeCase{"centre", {0, 0}, false},
                                         EdgeCase{"right_edge", {kHalfWidth, 0}, false},
                                         EdgeCase{"beyond_right", {kHalfWidth + 0.01f, 0}, true},
                                         EdgeCase{"top_edge", {0, 5}, false},
                                         EdgeCase{"beyond_bottom", {1, -5.01f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapMarkers, ArrowPointsAtThePlaceFromTheClampedEdge) {
    MapMarker& marker = MakeMarker<MapMarker>({30, 0});
    Seconds(2);
    // 270 degrees anticlockwise is a quarter turn clockwise, which brings an arrow that points up
    // at 0 round to the right, where the place lies.
    EXPECT_FLOAT_EQ(marker._rotator->GetTransform().LocalAngle(), 270);
    const Vector2 at = marker._rectTransform->anchoredPosition;
    // MaxOffsetX is a share of a 1080 unit width, so the arrow stops there however far away the
    // place is. The height stays 0 because the place is level with the camera.
    EXPECT_NEAR(at.x, marker.MaxOffsetX * 1080, 0.5f);
    EXPECT_NEAR(at.y, 0, 0.5f);
}

TEST_F(MapMarkers, TapPutsCameraOverThePlace) {
    MapMarker& marker = MakeMarker<MapMarker>({30, 4});
    marker.OnPointerClick({});
    // No frame runs after the tap, so the camera must jump at once rather than glide. It takes x
    // and y from the place and keeps its own depth of -10.
    EXPECT_EQ(CameraPosition(), (Vector3{30, 4, -10}));
}

TEST_F(MapMarkers, InvasionTagGoesOnceItsPlaceWasOnScreen) {
    MapTagInvader& tag = MakeMarker<MapTagInvader>({10, 0});
    Frames(1);
    EXPECT_TRUE(Shown(tag));
    PlaceCamera({10, 0, -10});
    Frames(1);
    EXPECT_FALSE(tag.GetObject().ActiveSelf());
    // From the origin the place at x = 10 is off screen again, where a plain marker would come
    // back. The tag must stay off.
    PlaceCamera({0, 0, -10});
    Frames(1);
    EXPECT_FALSE(tag.GetObject().ActiveSelf());
}

// The player's country with its king ball at (20, 8) and the French flag; a battle controller
// whose start the marker hears.
class PlayerMarkers : public MapMarkers {
protected:
    // The event is static and outlives the scene, so listeners left on it would reach into the
    // next test.
    ~PlayerMarkers() override { SkinSystem::OnSkinUpdate.RemoveAllListeners(); }
    PlayerMarkers() {
        SceneObject& holder = scene().CreateObject("Controllers");
        holder.SetActive(false);  // only their references are wanted here
        campaign = &holder.AddComponent<RegionFractionsSystem>();
        RegionFractionsSystem::Instance = campaign;
        WorldState::Current = campaign;
        GameManager::Instance = &holder.AddComponent<GameManager>();
        SceneObject& ball = scene().CreateObject("King");
        // The depth of 0.5 is there to be dropped: the marker's point is later expected at z = 0.
        ball.GetTransform().SetPosition({20, 8, 0.5f});
        auto body = std::make_shared<BodySkin>();
        body->Flag = Sprite::MakeImage("flag-France", "atlas", {}, {1, 1});
        auto pack = std::make_shared<SkinPack>();
        pack->BodyPackSkin = body;
        Fraction player;
        player.Pack = pack;
        player.MainBall = &ball.AddComponent<RegionNode>();
        // The list holds its own copy of the player, so later changes must go through
        // campaign->Fractions. Index 0 is the player in these tests.
        campaign->Fractions.push_back(player);
    }

    // The marker starts at (0, 0), which is on screen and would keep it hidden. It can show only
    // after it has taken the king's position as its point.
    PlayerMarker& MakePlayerMarker() {
        return MakeMarker<PlayerMarker>({0, 0}, [this](PlayerMarker& marker) {
            marker._flagImage =
                &scene().CreateObject("Flag", &*marker._displayObject).AddComponent<Image>();
        });
    }
    // Call this after the level is set and the marker is made, since the event reaches only those
    // already listening. The frames give the routine time to finish.
    void StartMap() {
        // The controllers' object is inactive: the camera runs the event's routine.
        mover->StartRoutine(RegionFractionsSystem::OnRegionsStart.Invoke());
        Frames(3);
    }
    const SpritePtr& PlayerFlag() const { return campaign->Fractions[0].Pack->BodyPackSkin->Flag; }

    RegionFractionsSystem* campaign = nullptr;
};

TEST_F(PlayerMarkers, HiddenBeforeLevelThree) {
    // Level 2 is the last one below the gate and level 3 the first that passes it, so the two
    // tests hold both sides of the limit.
    Level::SetCurrent(2);
    PlayerMarker& marker = MakePlayerMarker();
    StartMap();
    EXPECT_FALSE(marker.GetObject().ActiveSelf());
    EXPECT_FALSE(marker._displayObject->ActiveSelf());
    EXPECT_EQ(marker._flagImage->sprite, nullptr);
}

TEST_F(PlayerMarkers, FromLevelThreePointsAtTheKingUntilABattle) {
    Level::SetCurrent(3);
    PlayerMarker& marker = MakePlayerMarker();
    StartMap();
    EXPECT_EQ(marker.Point(), (Vector3{20, 8, 0}));
    EXPECT_EQ(marker._flagImage->sprite, PlayerFlag());
    EXPECT_TRUE(Shown(marker));
    // The fixture puts only an Image on the flag object, so finding a Button here also shows that
    // the marker's start made the flag pressable.
    marker._flagImage->GetComponent<Button>()->Press();
    EXPECT_EQ(CameraPosition(), (Vector3{20, 8, -10}));
    GameManager::Instance->OnBattleStartEvent.Invoke();
    EXPECT_FALSE(marker.GetObject().ActiveSelf());
}

TEST_F(PlayerMarkers, FollowsThePlayersSkin) {
    Level::SetCurrent(3);
    PlayerMarker& marker = MakePlayerMarker();
    StartMap();
    auto body = std::make_shared<BodySkin>();
    body->Flag = Sprite::MakeImage("flag-Spain", "atlas", {}, {1, 1});
    // Only the body is replaced, in a copy of the pack, so the old pack keeps its French flag. The
    // marker passes only if it reads the pack again from the campaign when the event comes.
    auto pack = std::make_shared<SkinPack>(*campaign->Fractions[0].Pack);
    pack->BodyPackSkin = body;
    campaign->Fractions[0].Pack = pack;
    SkinSystem::OnSkinUpdate.Invoke();
    EXPECT_EQ(marker._flagImage->sprite, body->Flag);
}

}  // namespace
