// One recorded battle: where it started (the game's random generator, the level, the area with
// its owners and province powers, the upgrade levels), the player's pointer frame by frame, the
// length of every frame and the board once a second, and how it ended. Enough to play the battle
// again and prove it went the same way.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct RecordedProvince {
    float x = 0, y = 0;
    int fraction = 0;
    int power = 0;
    bool operator==(const RecordedProvince&) const = default;
};

// The pointer as it stood during one battle frame, in world positions, so a replay does not
// depend on where the camera stood or how large the window was.
struct RecordedPointer {
    int64_t frame = 0;
    float x = 0, y = 0;
    bool down = false;
    bool operator==(const RecordedPointer&) const = default;
};

// `frames` frames in a row that each lasted `seconds`.
struct RecordedFrameTimes {
    float seconds = 0;
    int64_t frames = 0;
    bool operator==(const RecordedFrameTimes&) const = default;
};

struct BoardNode {
    int fraction = 0;
    int units = 0;
    bool operator==(const BoardNode&) const = default;
};

// The board after one battle frame: every node's owner and unit count, and their hash.
struct BoardCheck {
    int64_t frame = 0;
    uint64_t hash = 0;
    std::vector<BoardNode> nodes;
    bool operator==(const BoardCheck&) const = default;

    static BoardCheck Of(int64_t frame, std::vector<BoardNode> nodes);
};

struct BattleRecord {
    std::string build;        // the game version that recorded it
    std::string randomState;  // the game's random generator right before the launch
    int level = 0;
    std::string areaName;
    std::vector<RecordedProvince> area;
    std::map<std::string, int> upgrades;  // upgrade code -> stored level
    std::vector<RecordedPointer> pointer;
    std::vector<RecordedFrameTimes> frameTimes;
    std::vector<BoardCheck> boards;  // once a second, and the last frame's
    int64_t endFrame = 0;
    std::string outcome;  // "win" or "lose"

    bool operator==(const BattleRecord&) const = default;

    int64_t FrameCount() const;
    // The frame's length; frames are counted from 1, the first one after the launch.
    float FrameSeconds(int64_t frame) const;
    void AddFrameTime(float seconds);

    nlohmann::json ToJson() const;
    // Throws GameError naming what is missing or malformed.
    static BattleRecord FromJson(const nlohmann::json& entries);
};
