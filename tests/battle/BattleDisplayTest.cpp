// What the battle shows besides the fight: the skins the nodes and units wear, the node-share
// bar, the tutorial arrow and the map zoom step the battle leaves behind.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "battle/ProgressBar.h"
#include "battle/TutorialArrow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "skins/SkinSystem.h"
#include "skins/catalogue/SkinArray.h"
#include "worldmap/CameraZoom.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/WorldMapLoader.h"

namespace {
constexpr int c_viking = 999;

bool AnyErrorLogged() {
    for (const LogLine& line : Log::Lines())
        if (line.level == LogLevel::Error) return true;
    return false;
}
}  // namespace

// The world map's own fraction list, as the game has it: ids past its end are no fractions.
class BattleDisplay : public BattleFixture {
protected:
    void Build(const BattleSceneSettings& settings = TestSettings()) {
        BuildBattle(settings);
        parts.regions->Fractions = WorldMapLoader::MakeFractions();
    }

    const BodySkinPtr& PackFlag(int fraction) {
        return parts.regions->Fractions.at(size_t(fraction)).Pack->BodyPackSkin;
    }
};

TEST_F(BattleDisplay, NodesAndTheirUnitsWearTheirFractionsSkins) {
    Build();
    // Two AI countries: two of the three unowned provinces turn viking, one stays neutral.
    Launch({{{0, 0}, 0}, {{2, 0}, 1}, {{2, 2}, 2}, {{0, 2}, -1}, {{0, 4}, -1}, {{4, 4}, -1}});
    ASSERT_EQ(NodeAt(3).Fraction(), c_viking);
    ASSERT_EQ(NodeAt(5).Fraction(), -1);
    const SkinSystem& skins = *parts.skins;
    const SkinPackPtr vikings = SkinArray::FindPack("Vikings");
    for (size_t i : {1u, 2u, 3u}) {
        const Node& node = NodeAt(i);
        const SkinPack& pack = node.Fraction() == c_viking
                                   ? *vikings
                                   : *parts.regions->Fractions.at(size_t(node.Fraction())).Pack;
        EXPECT_EQ(node.SkinSprite()->sprite, pack.BodyPackSkin->Flag) << "node " << i;
        EXPECT_EQ(node.Hat(), pack.HatPackSkin->Hat) << "node " << i;
        EXPECT_EQ(node.Eye(), pack.FacePackSkin->Eye) << "node " << i;
        EXPECT_EQ(node.Mouth(), pack.FacePackSkin->Mouth) << "node " << i;
        EXPECT_EQ(node.Region()->color, pack.BodyPackSkin->FractionColor) << "node " << i;
    }
    EXPECT_EQ(NodeAt(5).Painter(), skins._nuteralSkin);
    EXPECT_EQ(NodeAt(0).Painter(), skins.Complects.at(0));

    // A unit flies in its node's flag; the node it captures changes into the captor's skin.
    Hold(NodeAt(2), 1);
    NodeAt(1).SendUnitsTo(NodeAt(2));
    Frames(1);
    ASSERT_FALSE(ActiveUnits(1).empty());
    EXPECT_EQ(ActiveUnits(1).front()->SkinSprite()->sprite, PackFlag(1)->Flag);
    Seconds(3);
    ASSERT_EQ(NodeAt(2).Fraction(), 1);
    EXPECT_EQ(NodeAt(2).SkinSprite()->sprite, PackFlag(1)->Flag);
    EXPECT_EQ(NodeAt(2).Painter(), NodeAt(1).Painter());
}

// The vikings in the battle stretch the count table to id 999: 1001 fills, most of them for ids
// that are no fraction, which take the neutral colour quietly.
TEST_F(BattleDisplay, ProgressBarWithTheVikingsBuildsOneFillPerIdWithoutErrors) {
    BattleSceneSettings settings = TestSettings();
    settings.ProgressBarEnabled = true;
    Build(settings);
    Log::Clear();
    // Of the two unowned provinces one turns viking, one stays neutral.
    Launch({{{0, 0}, 0}, {{2, 0}, 1}, {{0, 2}, -1}, {{2, 2}, -1}});
    ASSERT_EQ(NodeAt(2).Fraction(), c_viking);
    const ProgressBar& bar = *parts.bar;
    ASSERT_EQ(bar.Sliders.size(), 1001u);
    EXPECT_FALSE(AnyErrorLogged());

    const SkinSystem& skins = *parts.skins;
    const Color neutral = skins._nuteralSkin->BodyColor();
    EXPECT_EQ(bar.Sliders[0]->color, neutral);
    EXPECT_EQ(bar.Sliders[1]->color, skins.Complects.at(0)->BodyColor());
    EXPECT_EQ(bar.Sliders[2]->color, PackFlag(1)->FractionColor);
    EXPECT_EQ(bar.Sliders[500]->color, neutral);
    EXPECT_EQ(bar.Sliders[1000]->color,
              SkinArray::FindPack("Vikings")->BodyPackSkin->FractionColor);

    // One node each for neutral, the player, fraction 1 and the vikings: quarters, the empty
    // ids in between holding the share reached before them.
    const std::vector<std::pair<size_t, float>> fills = {{0, 0.25f}, {1, 0.5f},    {2, 0.75f},
                                                         {3, 0.75f}, {999, 0.75f}, {1000, 1.f}};
    for (const auto& [slider, fill] : fills)
        EXPECT_FLOAT_EQ(bar.Sliders[slider]->FillAmount(), fill) << "slider " << slider;
    EXPECT_FALSE(bar._firstSlider->GetObject().ActiveSelf());
}

// The arrow never considers the first node of the array, whoever holds it.
struct TutorCase {
    const char* name;
    std::vector<AreaProvince> area;
    Vector2 wantStart, wantEnd;
};

class TutorArrow : public BattleFixture, public testing::WithParamInterface<TutorCase> {};

// The first battle's intro panel comes first: the arrow shows once it is tapped away.
TEST_P(TutorArrow, PointsFromThePlayerToTheNearestNodeAfterTheFirst) {
    BuildBattle();
    Launch(GetParam().area);
    const TutorialArrow& arrow = *parts.tutor;
    EXPECT_FALSE(arrow.GetObject().ActiveSelf());
    SceneObject* intro = scene().Find("IntroPanel");
    ASSERT_TRUE(intro);
    intro->GetComponent<Button>()->onClick.Invoke();
    EXPECT_FALSE(intro->ActiveSelf());
    EXPECT_TRUE(arrow.GetObject().ActiveSelf());
    EXPECT_EQ(arrow.StartPos, GetParam().wantStart);
    EXPECT_EQ(arrow.EndPos, GetParam().wantEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutorArrow,
    testing::Values(
        TutorCase{"player first", {{{0, 0}, 0}, {{3, 0}, 1}, {{1, 0}, -1}}, {0, 0}, {1, 0}},
        TutorCase{"nearest is the first node",
                  {{{1, 0}, 1}, {{0, 0}, 0}, {{0, 2}, -1}, {{0, 3}, 1}},
                  {0, 0},
                  {0, 2}}),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// The zoom buttons' step is set to half, not halved again by every later battle.
TEST_F(BattleDisplay, BattleStartLeavesTheZoomStepAtHalf) {
    Build();
    ASSERT_EQ(CameraZoom::ZoomMul, 1.f);
    Region& first = MakeArea({{{0, 0}, 0}, {{2, 0}, 1}});
    Launch(first);
    EXPECT_EQ(CameraZoom::ZoomMul, 0.5f);
    // The next battle comes once the first area is gone, as after the scene's reload.
    scene().Destroy(first.GetObject());
    Frames(1);
    ASSERT_FALSE(Tamber::Balance::GameManager::CurrentRegion);
    Launch({{{0, 5}, 0}, {{2, 5}, 1}});
    EXPECT_EQ(CameraZoom::ZoomMul, 0.5f);
}
