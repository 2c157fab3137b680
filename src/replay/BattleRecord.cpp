/*
 * Turns a battle record into JSON and back, and keeps its frame lengths as runs of equal frames.
 * Writing copies the fields as they are; reading goes through Field and Get, so a missing or
 * mistyped entry ends as a GameError that names it. Once everything is read, FromJson checks the
 * parts against each other, because the replayer later feeds keys and looks up frame lengths
 * without checking again. Rows are plain arrays, so each writing helper and its reading partner
 * must keep the same order of columns.
 */
#include "replay/BattleRecord.h"

#include <nlohmann/json.hpp>

#include "platform/core/GameError.h"
#include "platform/core/Random.h"
#include "platform/input/KeyCode.h"

using nlohmann::json;

namespace {
// FNV-1a over the owners and counts in node order.
uint64_t Hash(const std::vector<BoardNode>& nodes) {
    uint64_t hash = 14695981039346656037ull;
    // Takes the value's four bytes, lowest first, by shifting, so the hash does not depend on the
    // machine's byte order: 258 goes in as 2, 1, 0, 0. The cast to unsigned makes the shifts of a
    // negative value well defined and the same everywhere.
    const auto mix = [&hash](int value) {
        for (int i = 0; i < 4; ++i) {
            hash ^= uint64_t(uint32_t(value) >> (8 * i)) & 0xFF;
            hash *= 1099511628211ull;
        }
    };
    for (const BoardNode& node : nodes) {
        mix(node.fraction);
        mix(node.units);
    }
    return hash;
}

// The result refers into `object`, which must outlive it. The is_object test comes first, so an
// array or a number in the object's place is reported as a missing entry.
const json& Field(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key))
        throw GameError(std::string("the replay has no \"") + key + "\"");
    return object.at(key);
}

template <typename T>
T Get(const json& object, const char* key) {
    // Field's GameError is no json::exception and passes this handler, so a missing entry and one
    // of the wrong type keep separate messages.
    try {
        return Field(object, key).get<T>();
    } catch (const json::exception&) {
        throw GameError(std::string("the replay's \"") + key + "\" is malformed");
    }
}

json PointerJson(const RecordedPointer& p) {
    return json::array({p.frame, p.x, p.y, p.down});
}

// Columns in PointerJson's order. A short row makes at() throw a json::exception, which FromJson
// turns into a GameError.
RecordedPointer PointerFrom(const json& row) {
    return {row.at(0).get<int64_t>(), row.at(1).get<float>(), row.at(2).get<float>(),
            row.at(3).get<bool>()};
}

json KeyJson(const RecordedKey& k) {
    return json::array({k.frame, k.key});
}

RecordedKey KeyFrom(const json& row) {
    return {row.at(0).get<int64_t>(), row.at(1).get<std::string>()};
}

json BoardJson(const BoardCheck& check) {
    json nodes = json::array();
    for (const BoardNode& node : check.nodes) nodes.push_back({node.fraction, node.units});
    return {{"frame", check.frame}, {"hash", check.hash}, {"nodes", nodes}};
}

BoardCheck BoardFrom(const json& row) {
    BoardCheck check;
    check.frame = Get<int64_t>(row, "frame");
    check.hash = Get<uint64_t>(row, "hash");
    for (const json& node : Field(row, "nodes"))
        check.nodes.push_back({node.at(0).get<int>(), node.at(1).get<int>()});
    // The hash is worked out again from the nodes, so a board changed in the file is refused here
    // and does not show up later as a replay that went apart.
    if (Hash(check.nodes) != check.hash)
        throw GameError("the replay's board at frame " + std::to_string(check.frame) +
                        " does not match its hash");
    return check;
}
}  // namespace

BoardCheck BoardCheck::Of(int64_t frame, std::vector<BoardNode> nodes) {
    // Taken before the nodes are moved into the result, as the vector is not to be read
    // afterwards.
    const uint64_t hash = Hash(nodes);
    return {frame, hash, std::move(nodes)};
}

int64_t BattleRecord::FrameCount() const {
    int64_t count = 0;
    for (const RecordedFrameTimes& run : frameTimes) count += run.frames;
    return count;
}

// Walks the runs, taking each one's frames off the number. With runs of 3 frames at 0.016 and 2 at
// 0.02, frame 4 passes the first run, becomes 1 and gives 0.02; frame 6 lies past the end and
// gives 0.
float BattleRecord::FrameSeconds(int64_t frame) const {
    for (const RecordedFrameTimes& run : frameTimes) {
        if (frame <= run.frames) return run.seconds;
        frame -= run.frames;
    }
    return 0;
}

void BattleRecord::AddFrameTime(float seconds) {
    // The lengths are compared exactly, since the replay has to tick with the very same floats.
    // Lengths 0.016, 0.016, 0.02 become the runs (0.016, 2) and (0.02, 1); a new run starts at 0
    // and is counted up below.
    if (frameTimes.empty() || frameTimes.back().seconds != seconds)
        frameTimes.push_back({seconds, 0});
    ++frameTimes.back().frames;
}

json BattleRecord::ToJson() const {
    json provinces = json::array(), pointerRows = json::array(), keyRows = json::array(),
         times = json::array(), boardRows = json::array();
    for (const RecordedProvince& p : area)
        provinces.push_back(json::array({p.x, p.y, p.fraction, p.power}));
    for (const RecordedPointer& p : pointer) pointerRows.push_back(PointerJson(p));
    for (const RecordedKey& k : keys) keyRows.push_back(KeyJson(k));
    for (const RecordedFrameTimes& run : frameTimes)
        times.push_back(json::array({run.seconds, run.frames}));
    for (const BoardCheck& check : boards) boardRows.push_back(BoardJson(check));
    // FromJson requires every key written here. A new one needs a line there too, and a value in
    // ReplayFile's Upgrade for files of older layouts.
    return {{"build", build},
            {"random", randomState},
            {"level", level},
            {"areaName", areaName},
            {"area", provinces},
            {"upgrades", upgrades},
            {"powerMultiplier", powerMultiplier},
            {"fixedPhase", fixedPhase},
            {"fractionCounts", fractionCounts},
            {"camera", json::array({cameraX, cameraY, cameraZ, cameraSize})},
            {"pointer", pointerRows},
            {"keys", keyRows},
            {"frameTimes", times},
            {"boards", boardRows},
            {"endFrame", endFrame},
            {"outcome", outcome}};
}

BattleRecord BattleRecord::FromJson(const json& entries) {
    BattleRecord record;
    record.build = Get<std::string>(entries, "build");
    record.randomState = Get<std::string>(entries, "random");
    record.level = Get<int>(entries, "level");
    record.areaName = Get<std::string>(entries, "areaName");
    record.upgrades = Get<std::map<std::string, int>>(entries, "upgrades");
    record.powerMultiplier = Get<float>(entries, "powerMultiplier");
    record.fixedPhase = Get<double>(entries, "fixedPhase");
    record.fractionCounts = Get<std::vector<std::pair<int, int>>>(entries, "fractionCounts");
    record.endFrame = Get<int64_t>(entries, "endFrame");
    record.outcome = Get<std::string>(entries, "outcome");
    // The rows are read with at() and get() directly, not through Get, so one handler covers them
    // all. GameErrors from Field and BoardFrom pass it with their own text.
    try {
        for (const json& p : Field(entries, "area"))
            record.area.push_back({p.at(0).get<float>(), p.at(1).get<float>(), p.at(2).get<int>(),
                                   p.at(3).get<int>()});
        const json& camera = Field(entries, "camera");
        record.cameraX = camera.at(0).get<float>();
        record.cameraY = camera.at(1).get<float>();
        record.cameraZ = camera.at(2).get<float>();
        record.cameraSize = camera.at(3).get<float>();
        for (const json& p : Field(entries, "pointer")) record.pointer.push_back(PointerFrom(p));
        for (const json& k : Field(entries, "keys")) record.keys.push_back(KeyFrom(k));
        for (const json& run : Field(entries, "frameTimes"))
            record.frameTimes.push_back({run.at(0).get<float>(), run.at(1).get<int64_t>()});
        for (const json& row : Field(entries, "boards")) record.boards.push_back(BoardFrom(row));
    } catch (const json::exception&) {
        throw GameError("the replay's rows are malformed");
    }
    // A scratch generator tries the state, so the game's own generator is left alone.
    if (Random check; !check.SetState(record.randomState))
        throw GameError("the replay's random generator state is malformed");
    for (const RecordedKey& key : record.keys)
        if (KeyCodeFromName(key.key) == KeyCode::None)
            throw GameError("the replay presses an unknown key \"" + key.key + "\"");
    if (record.outcome != "win" && record.outcome != "lose")
        throw GameError("the replay's outcome \"" + record.outcome + "\" is neither win nor lose");
    // With the runs adding up to endFrame, FrameSeconds finds a run for every frame the replayer
    // plays: runs of 3 and 2 frames need an endFrame of 5.
    if (record.endFrame <= 0 || record.endFrame != record.FrameCount())
        throw GameError("the replay's frames do not add up to its last frame");
    return record;
}
