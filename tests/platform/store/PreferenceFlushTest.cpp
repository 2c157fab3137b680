// When the engine writes the preferences: at the end of every frame that set a value, whatever else
// the frame did, and at quit.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "platform/store/TempFolder.h"

namespace {
// Runs the game's part of one frame: what a component does in its Update.
class FrameAction final : public Component {
public:
    std::function<void()> action;

private:
    void Update() override {
        if (action) std::exchange(action, nullptr)();
    }
};

struct FlushCase {
    const char* name;
    std::function<void(Engine&)> alongTheSet;  // what the frame does beside setting a value
    bool written;                              // the value is in the file after that frame
};

const FlushCase kFlushCases[] = {
    {"a value alone", [](Engine&) {}, true},
    {"with a save write", [](Engine& e) { e.Saves().SaveInt("Level", 3); }, true},
    {"with a save key set to what it holds", [](Engine& e) { e.Saves().SaveInt("Kept", 1); }, true},
    {"at a scene change", [](Engine& e) { e.Scenes().LoadScene("Next"); }, true},
};

class PreferenceFlush : public testing::TestWithParam<FlushCase> {
protected:
    PreferenceFlush() {
        Log::SetEcho(false);
        engine.Scenes().Register("Next", 1, [](Engine&) {});
        engine.Saves().SaveInt("Kept", 1);
    }
    ~PreferenceFlush() override { Log::SetEcho(true); }

    int MoneyOnDisk() const {
        const auto file = folder / PreferenceStore::DefaultFileName;
        if (!std::filesystem::exists(file)) return -1;
        return PreferenceStore(file).GetInt("Money", -1);
    }

    TempFolder folder;
    Engine engine{EngineOptions{.dataDir = folder.Path()}};
};
}  // namespace

TEST_P(PreferenceFlush, ReachesTheDiskAsTheFrameEnds) {
    const auto& c = GetParam();
    {
        Scene::ConstructionScope scope(engine.GetScene());
        engine.GetScene().CreateObject("Frame").AddComponent<FrameAction>().action = [&] {
            engine.Prefs().SetInt("Money", 250);
            c.alongTheSet(engine);
        };
    }
    engine.Run(1);
    EXPECT_EQ(MoneyOnDisk(), c.written ? 250 : -1);
    EXPECT_TRUE(engine.Shutdown());
    EXPECT_EQ(MoneyOnDisk(), 250) << "quit keeps what was written";
}

INSTANTIATE_TEST_SUITE_P(Frames, PreferenceFlush, testing::ValuesIn(kFlushCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });
