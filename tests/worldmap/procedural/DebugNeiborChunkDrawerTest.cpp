// The authoring drawer: the chosen province's lines and its search radius.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/EngineFixture.h"
#include "worldmap/procedural/DebugNeiborChunkDrawer.h"
#include "worldmap/procedural/HandMadeMap.h"

using Tamber::ProceduralLevels::DebugNeiborChunkDrawer;

namespace {

class ChunkDrawer : public EngineFixture {
protected:
    ChunkDrawer() {
        drawer._chunk = &chunk;
        drawer.DrawRadius = true;
    }
    // Members are initialised before the constructor body, so both references are bound when it
    // links them. The temporary HandMadeMap can go at once because the scene holds the objects.
    Region& chunk = HandMadeMap(scene()).AddRegion("Chunk", {{0, 0}, {1, 0}, {0, 2}});
    DebugNeiborChunkDrawer& drawer =
        scene().CreateObject("Drawer").AddComponent<DebugNeiborChunkDrawer>();
};

TEST_F(ChunkDrawer, ChosenProvinceIsClampedAndItsRadiusReachesItsFarthestNeighbour) {
    // With three provinces the last index is 2, so 99 becomes 2.
    drawer.CurrentProv = 99;
    drawer.UpdateDrawer();

    const auto gizmos = drawer.DrawGizmos();

    // The last province, (0, 2), sees both others.
    ASSERT_EQ(gizmos.Lines.size(), 2u);
    for (const auto& line : gizmos.Lines) EXPECT_EQ(line.From, chunk.Provinces[2]->Pos());
    ASSERT_EQ(gizmos.Circles.size(), 1u);
    // From (0, 2) the neighbours lie 2 away at (0, 0) and sqrt(1 + 4) away at (1, 0); the larger
    // distance is the radius.
    EXPECT_FLOAT_EQ(gizmos.Circles[0].Radius, std::sqrt(5.f));
}

TEST_F(ChunkDrawer, AFixedRadiusLimitsTheNeighboursAndIsDrawn) {
    chunk.Provinces[0]->RadiousOverride = 1.5f;
    drawer.DrawAll = true;
    drawer.UpdateDrawer();

    // From (0, 0), the province at distance 1 is within 1.5 and the one at distance 2 is not.
    EXPECT_EQ(drawer._neibors[0], (std::vector<ProvincePtr>{chunk.Provinces[1]}));
    const auto gizmos = drawer.DrawGizmos();
    ASSERT_EQ(gizmos.Circles.size(), 3u);
    // The circle shows the override itself, not the distance of 1 to the farthest neighbour found.
    EXPECT_FLOAT_EQ(gizmos.Circles[0].Radius, 1.5f);
}

}  // namespace
