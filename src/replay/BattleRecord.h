// One recorded battle: where it started (the game's random generator, the level, the area with
// its owners and province powers, the upgrade levels), the player's pointer frame by frame and the
// keys pressed, the length of every frame and the board once a second, and how it ended. Enough to
// play the battle again and prove it went the same way.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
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

// A key the battle reads, pressed on one battle frame: the debug win (F1, or the console's win,
// which a replay presses as F1).
struct RecordedKey {
    int64_t frame = 0;
    std::string key;  // the key's name, "F1"
    bool operator==(const RecordedKey&) const = default;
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
    float powerMultiplier = 1;            // what a province's power is worth (a virus lowers it)
    // Game seconds the physics steps were behind the game's clock before the battle's first
    // frame: where its steps fall among its frames.
    double fixedPhase = 0;
    // The battle's count of nodes per fraction as the launch found it, in its order: it keeps
    // the fractions of earlier battles, and the battle AI hands out its agents by it.
    std::vector<std::pair<int, int>> fractionCounts;
    // Where the camera stood as the battle was launched: its move onto the area starts there,
    // and the player's pointer reaches the board through it.
    float cameraX = 0, cameraY = 0, cameraZ = 0, cameraSize = 0;
    std::vector<RecordedPointer> pointer;
    std::vector<RecordedKey> keys;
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
