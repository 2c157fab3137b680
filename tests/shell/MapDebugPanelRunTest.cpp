// The world map's debug panel, played through the real game (the tests' build is a debug
// build, which shows it) on a stored game at the shelf's level: the corner's Debug button opens
// it, the notifications tester schedules into the stand-in's file and cancels the last one it
// scheduled, and the loot-box tester fills and empties the shelf.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "app/GameProcess.h"

namespace {
// The notifications with this text waiting in the stand-in's file.
std::vector<nlohmann::json> Waiting(const GameProcess& game, const std::string& text) {
    std::ifstream in(game.DataDir() / "notifications.json");
    const nlohmann::json file = nlohmann::json::parse(in);
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& n : file["entries"]["scheduled"])
        if (n["text"] == text) out.push_back(n);
    return out;
}

// The map opens at the shelf's level and the panel is opened from its corner.
std::string OpenPanelLines() {
    return "waitfor 20 OpenDebug\n"
           "click OpenDebug\n"
           "waitfor 5 CloseDebug\n";
}
}  // namespace

TEST(MapDebugPanel, ItsTestersAreReachedByTaps) {
    const GameProcess game;
    const auto first = game.WriteFile("first-run.txt", GameProcess::FirstRunLines() + "wait 2\n");
    ASSERT_EQ(game.Run({"--script", first.string()}).status, 0);

    // The shelf's first start on the map asks for the notification permission: allowed.
    const auto fill = game.WriteFile("fill.txt",
                                     "waitfor 20 AllowNotifications\n"
                                     "click AllowNotifications\n" +
                                         OpenPanelLines() +
                                         "click DebugScheduleNotification\n"
                                         "click DebugPushNotification\n"
                                         "click DebugAddLootBox\n"
                                         "click CloseDebug\n"
                                         "wait 1\n");
    const GameRun filled = game.Run({"--script", fill.string(), "--pref", "Level=3", "--dump",
                                     game.File("filled.json").string()});
    ASSERT_EQ(filled.status, 0) << filled.output;
    const auto delayed = Waiting(game, "Delayed notification");
    ASSERT_EQ(delayed.size(), 1u);
    EXPECT_EQ(delayed[0]["title"], "Tester");
    EXPECT_EQ(delayed[0]["smallIcon"], "small_icon");
    EXPECT_EQ(delayed[0]["largeIcon"], "icon_large");
    const auto pushed = Waiting(game, "Hello world!");
    ASSERT_EQ(pushed.size(), 1u);
    // A minute ahead, the push five seconds ahead; the push is tapped a frame or two later by the
    // wall clock, which a loaded machine can stretch past a second boundary.
    const int64_t apart =
        delayed[0]["fireTime"].get<int64_t>() - pushed[0]["fireTime"].get<int64_t>();
    EXPECT_GE(apart, 53);
    EXPECT_LE(apart, 55);
    EXPECT_TRUE(game.ReadJson("filled.json")["preferences"].contains("lb0_Name"));

    const auto empty = game.WriteFile("empty.txt", OpenPanelLines() +
                                                       "click DebugScheduleNotification\n"
                                                       "click DebugCancelNotification\n"
                                                       "click DebugClearShelf\n"
                                                       "click CloseDebug\n"
                                                       "wait 1\n");
    const GameRun emptied = game.Run({"--script", empty.string(), "--pref", "Level=3", "--dump",
                                      game.File("emptied.json").string()});
    ASSERT_EQ(emptied.status, 0) << emptied.output;
    EXPECT_EQ(Waiting(game, "Delayed notification").size(), 1u) << "the new one is cancelled";
    EXPECT_FALSE(game.ReadJson("emptied.json")["preferences"].contains("lb0_Name"));
}
