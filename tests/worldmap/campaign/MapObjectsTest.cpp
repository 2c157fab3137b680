// The balls and marks on the map: the zoom scaler (clamped ball scales, marks up to 2, near and
// far objects, gone when a battle starts), the decorative balls of the large countries, and the
// player's new skin on the country, the king ball and the attack markers.
#include <gtest/gtest.h>

#include "CampaignFixture.h"
#include "battle/GameManager.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PreferenceStore.h"
#include "scenes/RegionsScene.h"
#include "skins/catalogue/SkinArray.h"
#include "skins/catalogue/SkinSaver.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CampaignCamera.h"
#include "worldmap/PlayerSkinRepaint.h"
#include "worldmap/RegionNode.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/SpawnerDecarativeUnitRegions.h"
#include "worldmap/model/Level.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace {
// Enough frames for the map-ready event to reach every listener, one per frame.
constexpr int c_readyFrames = 20;

// Lays out count provinces of one owner to the right of the starting point, 0.3 apart; 35 of them
// starting at x 0 end at 10.2.
std::vector<Spot> Row(int count, int fraction, Vector2 from) {
    std::vector<Spot> spots;
    for (int i = 0; i < count; ++i) spots.push_back({from + Vector2{0.3f * float(i), 0}, fraction});
    return spots;
}
}  // namespace

// The scaler and the spawner belong to the loaded scene, so _scaler and _spawner are empty until
// Open and are set again at every load.
class MapObjects : public CampaignFixture {
protected:
    MapObjects() {
        Level::SetCurrent(1);
        // Country 1 with 35 provinces is well above the limit of 20 for decorative balls, and
        // country 2 with 19 is just below it. Changing these counts changes what the decoration
        // test proves.
        map = {{"Home", {{{0, 0}, c_player}, {{0.5f, 0}, 3}}},
               {"Big", Row(35, 1, {0, 5})},
               {"Mid", Row(19, 2, {0, -5})}};
        // Runs during the load, not here, and needs the campaign's camera to exist by then because
        // the scaler is given it.
        addToScene = [this](Scene& scene, RegionFractionsSystem& campaign) {
            auto& scaler = scene.CreateObject("Scaler").AddComponent<ScaleRegionBallsSystem>();
            scaler._camReg = campaign._camera->MainCam;
            scaler._hight = 3.5f;
            scaler._stateProvObj = &scene.CreateObject("Near");
            _scaler = &scaler;
            auto& spawner =
                scene.CreateObject("Decorations").AddComponent<SpawnerDecarativeUnitRegions>();
            spawner._ballTemplate = RegionsScene::DecorativeBall(CampaignSettings{});
            spawner._hatSkin = SkinArray::FindHat("No Hat");
            spawner._faceSkin = SkinArray::FindFace("Plain");
            _spawner = &spawner;
        };
    }
    // The frames come first so that the listeners of the map-ready event, the scattering of balls
    // among them, have run. The opening camera move is then cut off, so it does not work against
    // the size a test sets through Zoom.
    void OpenAndSettle() {
        Open();
        Frames(c_readyFrames);
        CameraToRegion::BlockMove();
    }
    // Calls the scaler directly after changing the camera, so the new scales can be read without
    // stepping a frame.
    void Zoom(float size) {
        Camera::Main(engine)->orthographicSize = size;
        _scaler->UpdateData();
    }
    static float ScaleOf(const SceneObject& object) { return object.GetTransform().LocalScale().x; }
    std::vector<RegionNode*> BallsOf(int fraction) {
        std::vector<RegionNode*> balls;
        // Entries whose ball has been removed test false and are skipped. The returned pointers do
        // not own the balls and must not be kept past a battle start or a reload.
        for (const Ref<RegionNode>& ball : _spawner->_nodes)
            if (ball && ball->Fraction() == fraction) balls.push_back(ball.Get());
        return balls;
    }

    Ref<ScaleRegionBallsSystem> _scaler;
    Ref<SpawnerDecarativeUnitRegions> _spawner;
};

TEST_F(MapObjects, BallsAndMarksFollowTheZoomWithinTheirLimits) {
    OpenAndSettle();
    SceneObject& far = scene().CreateObject("Far");
    SceneObject& mark = scene().CreateObject("Mark");
    _scaler->AddHideable(far);
    _scaler->AddScalable(mark);
    const SceneObject& king = Campaign().Fractions[1].MainBall->GetObject();

    // The sizes 5 and 1 lie on either side of the scaler's _hight of 3.5. Zoomed out, the far
    // object shows and the near one is hidden; at 1 they swap.
    Zoom(5);
    EXPECT_FLOAT_EQ(ScaleOf(king), ScaleRegionBallsSystem::c_maxScale);
    EXPECT_FLOAT_EQ(ScaleOf(mark), 2);
    EXPECT_FALSE(_scaler->_stateProvObj->ActiveSelf());
    EXPECT_TRUE(far.ActiveSelf());

    Zoom(1);
    EXPECT_FLOAT_EQ(ScaleOf(king), 0.027f);
    EXPECT_FLOAT_EQ(ScaleOf(mark), 1);
    EXPECT_TRUE(_scaler->_stateProvObj->ActiveSelf());
    EXPECT_FALSE(far.ActiveSelf());
}

TEST_F(MapObjects, ABattleHidesTheScalerAndRemovesTheDecorativeBalls) {
    // The map's start scatters the balls.
    OpenAndSettle();
    SceneObject& far = scene().CreateObject("Far");
    _scaler->AddHideable(far);
    // At this size the far object is shown, so finding it inactive later is the work of the battle
    // start and not of the zoom.
    Zoom(5);

    // The event is raised by hand, so its listeners are tested without a battle area or a real
    // battle.
    Tamber::Balance::GameManager::Instance->OnBattleStartEvent.Invoke();
    Frames(1);

    EXPECT_FALSE(_scaler->GetObject().ActiveSelf());
    EXPECT_FALSE(far.ActiveSelf());
    for (const Ref<RegionNode>& ball : _spawner->_nodes) EXPECT_FALSE(ball);
}

TEST_F(MapObjects, OnlyCountriesOfTwentyProvincesOrMoreGetDecorativeBalls) {
    // The map's start scatters the balls.
    OpenAndSettle();

    EXPECT_TRUE(BallsOf(2).empty());
    const auto big = BallsOf(1);
    // The number of balls is left open up to two; the loop below checks those that were placed.
    EXPECT_LE(big.size(), 2u);
    const Fraction& country = Campaign().Fractions[1];
    const Color flagColour = country.Pack->BodyPackSkin->FractionColor;
    for (const RegionNode* ball : big) {
        // Decorative balls stand 0.1 below their province, as the kings' do. Adding it back gives
        // the province's own position, which must not be the one the king occupies.
        const Vector3 at = ball->GetTransform().Position() + Vector3{0, 0.1f, 0};
        EXPECT_NE(at, country.ProvinceWithKing->Pos());
        EXPECT_FLOAT_EQ(ScaleOf(ball->GetObject()), SpawnerDecarativeUnitRegions::c_ballScale);
        ASSERT_TRUE(ball->Painter());
        // The cast is unchecked, so this line depends on decorative balls being painted by a
        // FractionComplect.
        EXPECT_EQ(std::static_pointer_cast<FractionComplect>(ball->Painter())->BodyColor(),
                  flagColour);
    }
}

TEST_F(MapObjects, ANewPlayerSkinRepaintsTheCountryTheKingAndTheMarkers) {
    OpenAndSettle();
    // Steps to the next flag and wraps at the end: with 5 flags and id 4 saved, (4 + 1) % 5 gives
    // 0. The id differs from the saved one as long as there are at least two flags.
    const int nextFlag = (SkinSaver::SavedBodyId() + 1) % int(SkinArray::AllFlags.size());
    SkinSaver::SetSavedBodyId(nextFlag);
    const Color colour = SkinArray::AllFlags[size_t(nextFlag)]->FractionColor;

    // UpdatePlayerSkin takes no argument, so the new id has to be saved before this call.
    Campaign().GetObject().GetComponent<PlayerSkinRepaint>()->UpdatePlayerSkin();

    const Fraction& player = Campaign().Fractions[c_player];
    EXPECT_EQ(player.Pack->BodyPackSkin, SkinArray::AllFlags[size_t(nextFlag)]);
    EXPECT_EQ(player.Provinces.front()->ProvinceSprite->color, colour);
    // The king's ball shows the flag's sprite, while provinces and markers take its colour.
    EXPECT_EQ(player.MainBall->GetComponent<RegionNode>()->SkinSprite()->sprite,
              SkinArray::AllFlags[size_t(nextFlag)]->Flag);
    // The coloured part of a marker is its first child, so the order of a marker's children
    // matters here.
    for (const Ref<SceneObject>& marker : Targets().Markers)
        EXPECT_EQ(marker->Children().front()->GetComponent<SpriteRenderer>()->color, colour);
}
