/*
 * Feeds one input of raw bytes through a store, a parser or the console, as a set of plain
 * functions that the table at the end pairs with names. The store targets write the bytes to a
 * file in a shared scratch folder, open a store on it, use it and, for saves and preferences, open
 * it a second time. The script and console targets work from memory, while the asset target does
 * both. As the folder is shared and emptied for each new file, targets that use it must not run at
 * the same time within one process. What a target does not catch reaches its caller.
 */
#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "app/Script.h"
#include "app/StorePreset.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/audio/AudioIndex.h"
#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"
#include "platform/render/AnimatorTweens.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/StandInNotifications.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "platform/store/SaveStoreRecords.h"
#include "worldmap/model/SaveDataRegion.h"
#include "worldmap/model/WorldMapData.h"

namespace fs = std::filesystem;

namespace {
// The size is passed along, so zero bytes inside the input are kept and do not end the text early.
std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// One folder for the process's inputs, emptied before each, so every input meets a first start.
class Scratch {
public:
    Scratch() {
        std::string pattern = (fs::temp_directory_path() / "borderfall-fuzz-XXXXXX").string();
        // mkdtemp replaces the X's in place, so it needs a writable buffer, and the path may be
        // taken only after it has succeeded.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a fuzz folder");
        _path = pattern;
        Log::SetEcho(false);
    }
    ~Scratch() {
        // The error_code overload keeps a failed removal from throwing out of a destructor, which
        // would end the process.
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    // A fresh folder holding `name` with the input as its text.
    fs::path Fresh(const std::string& name, const std::string& text) const {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(_path, ec)) fs::remove_all(entry, ec);
        // The stream is a temporary that closes at the end of this statement, so the bytes are in
        // the file before a store opens it. Binary mode keeps line ends as they came.
        std::ofstream(_path / name, std::ios::binary) << text;
        Log::Clear();
        return _path / name;
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

const Scratch& Folder() {
    // Built on the first call and removed at a normal exit. An abort skips static destructors, so
    // a crashed run leaves its folder behind.
    static const Scratch scratch;
    return scratch;
}

// Every key read as every type and as a region record, one write, and a reopen.
void SaveStoreInput(const uint8_t* data, size_t size) {
    const fs::path file = Folder().Fresh("save.json", Text(data, size));
    {
        SaveStore store(file);
        // A copy of the content, so the loop's iterators do not depend on what the loads below do
        // inside the store.
        const nlohmann::json keys = store.ToJson();
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            const std::string& key = it.key();
            store.LoadBool(key);
            store.LoadInt(key);
            store.LoadFloat(key);
            store.LoadString(key);
            store.LoadDateTime(key, {});
            store.LoadIntList(key);
            store.LoadVector3List(key);
            LoadRecord(store, key, SaveDataRegion{});
        }
        store.SaveInt("Fuzzed", 1);
        // Written before the scope closes, so the second store reads what this one wrote and not
        // the raw input.
        store.Flush();
    }
    SaveStore again(file);
    again.ToJson();
}

void PreferenceStoreInput(const uint8_t* data, size_t size) {
    const fs::path file = Folder().Fresh("preferences.json", Text(data, size));
    {
        PreferenceStore prefs(file);
        const nlohmann::json keys = prefs.ToJson();
        for (auto it = keys.begin(); it != keys.end(); ++it) {
            prefs.GetInt(it.key());
            prefs.GetFloat(it.key());
            prefs.GetString(it.key());
        }
        prefs.SetInt("Fuzzed", 1);
        prefs.Save();
    }
    PreferenceStore again(file);
}

void NotificationStoreInput(const uint8_t* data, size_t size) {
    const fs::path file = Folder().Fresh("notifications.json", Text(data, size));
    StandInNotifications centre(file);
    centre.RegisterChannel({"main", "Main", "Game news"});
    centre.RequestPermission();
    centre.AnswerPermission(true);
    centre.Scheduled();
    // Asking at the latest storable time puts every time within the range in the past.
    centre.DueNotifications(DateTime::FromUnixSeconds(DateTime::c_latestStored));
    const DateTime soon = DateTime::FromUnixSeconds(DateTime::c_earliestStored + 60);
    // Cancel gets whatever Schedule returned, so the pair works on the entry just made, next to
    // those read from the input.
    centre.Cancel(centre.Schedule({0, "main", "title", "text", soon, "", ""}));
}

void ScriptInput(const uint8_t* data, size_t size) {
    std::string error;
    Script::Parse(Text(data, size), "fuzz.txt", error);
}

// The command line's store presets take outside text too: each line is one --pref or --save.
void ConsoleInput(const uint8_t* data, size_t size) {
    DebugConsole console;
    int total = 0;
    console.AddCommand("close", "Close console", [] {});
    // The remainder keeps each step between -999 and 999, so the sum would need over two million
    // lines to overflow; a signed overflow here would look like a fault of the console.
    console.AddIntCommand("money.add", "Add some money", [&total](int n) { total += n % 1000; });
    console.AddBoolCommand("ad.use", "Use ads", [](bool) {});
    console.AddTextCommand("say", "Say", [](const std::string&) {});
    const std::string text = Text(data, size);
    size_t start = 0;
    // With <= an empty input still runs one empty line, and "a\n" runs "a" and then "": start
    // becomes 2, which equals the size, and then 3, which ends the loop.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        console.Run(line);
        std::string error;
        PrefPreset::Parse(line, error);
        SavePreset::Parse(line, error);
        start = end + 1;
    }
}

// One text through every reader of the game's data files that the engine holds: the atlas,
// the world data, the audio index and the animation tweens.
void AssetInput(const uint8_t* data, size_t size) {
    // Each reader has a try block of its own, so a text that one refuses still reaches the next.
    // The later three catch GameError alone: another kind of exception leaves the function.
    const std::string text = Text(data, size);
    // The tweens' reader, as its loader calls it: anything it throws is the damage it reports.
    try {
        AnimatorTweens::FromJson(JsonReader::Parse(text));
    } catch (const std::exception&) {
    }
    try {
        TextureAtlas::Parse(text, "fuzz atlas");
    } catch (const GameError&) {
    }
    try {
        WorldMapData::Parse(text, text, "fuzz world");
    } catch (const GameError&) {
    }
    // The audio reader takes a folder, not a text, so the input has to lie there as index.json
    // first.
    Folder().Fresh("index.json", text);
    try {
        AudioIndex::Read(Folder().Path());
    } catch (const GameError&) {
    }
}
}  // namespace

const std::vector<FuzzTarget>& FuzzTargets() {
    static const std::vector<FuzzTarget> targets{{"save_store", SaveStoreInput},
                                                 {"preference_store", PreferenceStoreInput},
                                                 {"notification_store", NotificationStoreInput},
                                                 {"script", ScriptInput},
                                                 {"console", ConsoleInput},
                                                 {"assets", AssetInput}};
    return targets;
}
