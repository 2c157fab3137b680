// The player's attack targets: links first, one marker and one button per target, the buttons
// one per frame, each starting the battle for its province.
#include <gtest/gtest.h>

#include "platform/core/EngineFixture.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionLinker.h"
#include "worldmap/procedural/HandMadeMap.h"
#include "worldmap/procedural/LevelGenerator.h"
#include "worldmap/procedural/ProvinceNeibors.h"

using Tamber::ProceduralLevels::LevelGenerator;
using Tamber::ProceduralLevels::ProvinceNeibors;

namespace {

constexpr int c_player = 0;

// A link with no ends of its own that hands its province to the player when the links are
// updated.
class GiftLink final : public RegionLinker {
public:
    ProvincePtr Gift;
    void Awake() override {}
    void Active() override { Gift->Fraction = c_player; }
};

class AttackTargets : public EngineFixture {
protected:
    AttackTargets() {
        builder._flagOffset = [](Scene& s, SceneObject* parent) -> SceneObject& {
            SceneObject& marker = s.CreateObject("Marker", parent);
            s.CreateObject("Flag", &marker).AddComponent<SpriteRenderer>();
            return marker;
        };
        builder.ProvBase = [](Scene& s, SceneObject* parent) -> SceneObject& {
            SceneObject& button = s.CreateObject("Button", parent);
            button.AddComponent<ProvinceBase>();
            return button;
        };
    }

    // Two player provinces (west and south) around an enemy province that borders both, an
    // unowned one to the north and another enemy one far east, which only the south one reaches.
    std::vector<ProvincePtr> Row() {
        Region& row = map.AddRegion("Row", std::vector<Spot>{{{0, 0}, c_player},
                                                             {{1, 0}, 3},
                                                             {{0.5f, 1}, -1},
                                                             {{1, -1}, c_player},
                                                             {{4, 0}, 3}});
        return row.Provinces;
    }

    HandMadeMap map{scene()};
    ProvinceNeibors& builder = scene().CreateObject("Neighbours").AddComponent<ProvinceNeibors>();
};

TEST_F(AttackTargets, EachTargetOnceWithItsMarker) {
    const auto provinces = Row();

    builder.GenerateNeibors(provinces, c_player);

    // The enemy in the middle borders both player provinces, yet is one target.
    EXPECT_EQ(IndicesIn(builder.ProvinceTargets, provinces), (std::vector<int>{1, 2, 4}));
    ASSERT_EQ(builder.Markers.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(builder.Markers[i]->GetTransform().Position(), builder.ProvinceTargets[i]->Pos());
        EXPECT_EQ(builder.Markers[i]->Parent(), nullptr);
    }
}

TEST_F(AttackTargets, LinksAreUpdatedBeforeTheTargetsAreFound) {
    const auto provinces = Row();
    auto& link = scene().CreateObject("Link").AddComponent<GiftLink>();
    link.Gift = provinces[4];
    builder.Linkers = {link};

    builder.GenerateNeibors(provinces, c_player);

    // The far east province is the player's now, so it is no target, and the query from it
    // already sees the new owner.
    EXPECT_EQ(IndicesIn(builder.ProvinceTargets, provinces), (std::vector<int>{1, 2}));
    for (const ProvincePtr& target : builder.ProvinceTargets) EXPECT_NE(target->Fraction, c_player);
}

// An island held whole: the query from each of its provinces reaches only the island, so without
// more the player would have nothing left to attack. The nearest foreign province across the sea
// is the one target; a player with no province at all has none.
TEST_F(AttackTargets, ACountryNextToNobodyAttacksTheNearestForeignProvince) {
    Region& island =
        map.AddRegion("Island",
                      std::vector<Vector2>{
                          {0, 0}, {0.3f, 0}, {0, 0.3f}, {0.3f, 0.3f}, {0.15f, 0.6f}, {0.6f, 0.15f}},
                      c_player);
    Region& shores =
        map.AddRegion("Shores", std::vector<Spot>{{{5, 0}, 2}, {{3, 3}, -1}, {{9, 1}, 3}});
    std::vector<ProvincePtr> provinces = island.Provinces;
    provinces.insert(provinces.end(), shores.Provinces.begin(), shores.Provinces.end());

    builder.GenerateNeibors(provinces, c_player);
    EXPECT_EQ(IndicesIn(builder.ProvinceTargets, provinces), (std::vector<int>{7}));
    EXPECT_EQ(builder.ProvButtons.size(), 1u);

    ProvinceNeibors& nobody = scene().CreateObject("Nobody").AddComponent<ProvinceNeibors>();
    nobody._flagOffset = builder._flagOffset;
    nobody.ProvBase = builder.ProvBase;
    nobody.GenerateNeibors(shores.Provinces, c_player);
    EXPECT_TRUE(nobody.ProvinceTargets.empty());
}

TEST_F(AttackTargets, ButtonsArePlacedOnePerFrameFirstAtOnce) {
    const auto provinces = Row();

    builder.GenerateNeibors(provinces, c_player);
    EXPECT_EQ(builder.ProvButtons.size(), 1u);
    Frames(1);
    EXPECT_EQ(builder.ProvButtons.size(), 2u);
    Frames(1);
    EXPECT_EQ(builder.ProvButtons.size(), 3u);
    Frames(3);
    ASSERT_EQ(builder.ProvButtons.size(), 3u);

    for (size_t i = 0; i < 3; ++i) {
        const ProvinceBase& button = *builder.ProvButtons[i];
        const ProvincePtr& target = builder.ProvinceTargets[i];
        EXPECT_EQ(button.TargetProvince, target);
        EXPECT_EQ(target->Button().Get(), &button);
        EXPECT_EQ(button.GetObject().Parent(), &builder.GetObject());
        const Vector3 lifted = target->Pos() - Vector3{0, 0, ProvinceNeibors::c_buttonLift};
        EXPECT_EQ(button.GetTransform().Position(), lifted);
    }
}

TEST_F(AttackTargets, AButtonStartsTheBattleForItsProvince) {
    auto& campaign = scene().CreateObject("Campaign").AddComponent<RegionFractionsSystem>();
    LevelGenerator& generator = scene().CreateObject("Generator").AddComponent<LevelGenerator>();
    // As the map scene binds it.
    builder.OnAttack.AddListener(
        [&campaign](const ProvincePtr& province) { campaign.CallBattle(province); });
    const auto provinces = Row();
    builder.GenerateNeibors(provinces, c_player);

    builder.ProvButtons[0]->Check();

    ASSERT_FALSE(generator._levelList.empty());
    EXPECT_EQ(generator._levelList.front(), builder.ProvinceTargets[0]);
    EXPECT_NE(scene().Find(LevelGenerator::c_regionName), nullptr);
}

TEST_F(AttackTargets, MarkersAreTintedAndEverythingHides) {
    const auto provinces = Row();
    builder.GenerateNeibors(provinces, c_player);
    Frames(2);

    const Color tint{0.1f, 0.2f, 0.9f, 1};
    builder.PaintMarkers(tint);
    builder.HideAttackOptions();

    for (const Ref<SceneObject>& marker : builder.Markers) {
        EXPECT_EQ(marker->Children().front()->GetComponent<SpriteRenderer>()->color, tint);
        EXPECT_FALSE(marker->ActiveSelf());
    }
    for (const Ref<ProvinceBase>& button : builder.ProvButtons)
        EXPECT_FALSE(button->GetObject().ActiveSelf());
}

}  // namespace
