// The stored level is held to the range the game can use, and a repair is logged once.
#include <gtest/gtest.h>

#include "worldmap/model/Level.h"
#include "platform/core/EngineFixture.h"
#include "platform/store/PreferenceStore.h"

namespace {
// Puts a raw number in the preferences, reads the level twice and checks the value, the stored
// repair and the number of warnings. The second read must find the repaired number, so it has
// nothing left to report.
struct StoredLevelCase {
    const char* name;
    int stored;
    int reads;
};

class StoredGameLevel : public EngineFixture,
                        public testing::WithParamInterface<StoredLevelCase> {};
}  // namespace

TEST_P(StoredGameLevel, IsHeldToItsRangeAndRepairedOnce) {
    const auto& c = GetParam();
    engine.Prefs().SetInt("Level", c.stored);
    EXPECT_EQ(Level::Current(), c.reads);
    EXPECT_EQ(Level::Current(), c.reads);
    EXPECT_EQ(engine.Prefs().GetInt("Level"), c.reads);
    int warnings = 0;
    for (const auto& line : Log::Lines()) warnings += line.level == LogLevel::Warning;
    // A warning is due only when the stored number had to change: -5 reads as 0 and gives one, 42
    // stays and gives none.
    EXPECT_EQ(warnings, c.stored == c.reads ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredGameLevel,
                         testing::Values(StoredLevelCase{"Highest", 2147483647, Level::c_highest},
                                         StoredLevelCase{"Negative", -5, 0},
                                         StoredLevelCase{"InRange", 42, 42}),
                         [](const auto& info) { return std::string(info.param.name); });
