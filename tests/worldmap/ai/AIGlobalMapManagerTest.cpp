// The turn driver: which logic plays which fraction, one fraction per frame, and what the turn
// writes for the reload that follows it.
#include <gtest/gtest.h>

#include "WorldAiFixture.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "worldmap/model/WorldMapKeys.h"

namespace {

// A logic that only notes whom it played.
class RecordingLogic final : public AILogic {
public:
    void Turn(Fraction&, int fracId) override { played->push_back(name + std::to_string(fracId)); }
    std::string name;
    std::vector<std::string>* played = nullptr;
};

class AIGlobalMapManagerTest : public WorldAiFixture {
protected:
    // Every country beside an unowned province, in regions that do not touch; region id - 1
    // belongs to country id. Each country may also hold provinces far behind.
    void CountriesBesideNobody(int provincesBehind = 0) {
        for (int id = 1; id <= c_countries; ++id)
            AddRegion("Land " + std::to_string(id),
                      {{{0, float(-5 * id)}, id}, {{1, float(-5 * id)}, -1}});
        for (int id = 1; id <= c_countries; ++id) {
            std::vector<Spot> behind;
            for (int i = 0; i < provincesBehind; ++i)
                behind.push_back({{50.f + i, float(-5 * id)}, id});
            if (!behind.empty()) AddRegion("Behind " + std::to_string(id), behind);
        }
    }
    const ProvincePtr& Prize(int id) { return RegionAt(size_t(id - 1)).Provinces[1]; }
    bool Moved(int id) { return Prize(id)->Fraction == id; }

    RecordingLogic& Logic(const std::string& name) {
        auto& logic = scene().CreateObject(name).AddComponent<RecordingLogic>();
        logic.name = name;
        logic.played = &played;
        return logic;
    }
    // Runs the way back's turn to its end.
    void PlayAsync(AIGlobalMapManager& ai) {
        const RoutineHandle turn = ai.StartRoutine(ai.BotTurnAsync());
        while (ai.IsRoutineRunning(turn)) Frames(1);
    }
    std::vector<std::string> played;
};

struct OverrideCase {
    const char* name;
    std::vector<int> ids;  // override entries, logics "A", "B", ... in this order
    std::vector<std::string> wantPlayed;
    std::vector<int> wantSimple;  // countries moved by the simple logic
};

class LogicOverrides : public AIGlobalMapManagerTest,
                       public testing::WithParamInterface<OverrideCase> {};

TEST_P(LogicOverrides, CursorWalksTheEntriesInStepWithTheIds) {
    const OverrideCase& c = GetParam();
    CountriesBesideNobody();
    StartCampaign();
    AIGlobalMapManager& ai = MakeManager();
    for (size_t i = 0; i < c.ids.size(); ++i)
        ai._logicOverrideArray.push_back({c.ids[i], &Logic(std::string(1, char('A' + i)))});
    ai.BotTurn();
    EXPECT_EQ(played, c.wantPlayed);
    std::vector<int> simple;
    for (int id = 1; id <= c_countries; ++id)
        if (Moved(id)) simple.push_back(id);
    EXPECT_EQ(simple, c.wantSimple);
}

INSTANTIATE_TEST_SUITE_P(Cases, LogicOverrides,
                         testing::Values(OverrideCase{"Ascending", {2, 4}, {"A2", "B4"}, {1, 3}},
                                         OverrideCase{"OutOfOrder", {4, 2}, {"A4"}, {1, 2, 3}},
                                         OverrideCase{"VikingsNeverMove", {5}, {}, {1, 2, 3, 4}},
                                         OverrideCase{"None", {}, {}, {1, 2, 3, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AIGlobalMapManagerTest, AsyncTurnPlaysOneFractionPerFrameThenWritesOnce) {
    CountriesBesideNobody();
    StartCampaign();
    AIGlobalMapManager& ai = MakeManager();
    const int64_t writesBefore = engine.Saves().FileWrites();
    ai.StartRoutine(ai.BotTurnAsync());
    EXPECT_TRUE(Moved(1));
    EXPECT_FALSE(Moved(2));
    Frames(1);
    EXPECT_TRUE(Moved(2));
    EXPECT_FALSE(Moved(3));
    Frames(3);
    EXPECT_TRUE(Moved(4));
    EXPECT_EQ(engine.Saves().FileWrites(), writesBefore);
    Frames(1);
    EXPECT_EQ(engine.Saves().FileWrites(), writesBefore + 1);
    EXPECT_TRUE(Log::Contains("AI turn: "));
    EXPECT_TRUE(Log::Contains(" kings moved, their places saved"));
    for (int id = 1; id <= c_countries; ++id)
        EXPECT_FALSE(RegionAt(size_t(id - 1)).SaveData.IsDirty);
}

TEST_F(AIGlobalMapManagerTest, DebugTurnMovesEveryoneAtOnceAndWritesNothing) {
    CountriesBesideNobody();
    AddRegion("Home", {{{0, 5}, c_player}, {{1, 5}, c_player}});
    StartCampaign();
    AIGlobalMapManager& ai = MakeManager();
    const int64_t writesBefore = engine.Saves().FileWrites();
    ai.BotTurn();
    for (int id = 1; id <= c_countries; ++id) EXPECT_TRUE(Moved(id));
    EXPECT_TRUE(Log::Contains("AI TURN"));
    EXPECT_EQ(engine.Saves().FileWrites(), writesBefore);
    const auto& home = controller->Regions.back()->Provinces;
    EXPECT_TRUE(Frac(c_player).ProvinceWithKing == home[0] ||
                Frac(c_player).ProvinceWithKing == home[1]);
}

// A king placed at random after the reload would rarely find the conquest among five provinces.
TEST_F(AIGlobalMapManagerTest, AfterTheReloadEveryKingStandsOnItsLastConquest) {
    CountriesBesideNobody(3);
    StartCampaign();
    PlayAsync(MakeManager());
    Reload();
    for (int id = 1; id <= c_countries; ++id) {
        EXPECT_EQ(Prize(id)->Fraction, id);
        ASSERT_TRUE(Frac(id).ProvinceWithKing);
        EXPECT_EQ(Frac(id).ProvinceWithKing, Prize(id));
    }
}

}  // namespace
