/*
 * Builds the level start and finish events and forwards other features' reports to the current
 * engine's analytics service. Each report reaches the service through Analytics(), which first
 * makes sure that engine's scene loads are being timed. Both level events share the parameters
 * from LevelParams, including the stored start count that LevelStartEvent raises.
 */
#include "analytics/AnalyticEventDispatcher.h"

#include <cmath>
#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/services/IAnalytics.h"
#include "platform/services/Services.h"
#include "platform/store/PreferenceStore.h"
#include "worldmap/model/Level.h"

namespace {
// The game time at which the engine's current scene was loaded. The token is held by the load
// listener, which goes with its engine: a later engine, even at the same address, starts anew.
struct SceneTiming {
    const Engine* engine = nullptr;
    // Weak, so that it expires with the listener that owns it; a shared pointer here would keep
    // the token alive after its engine has gone.
    std::weak_ptr<int> token;
    double loadedAt = 0;
};
SceneTiming g_timing;

bool IsTiming(const Engine& engine) {
    return g_timing.engine == &engine && !g_timing.token.expired();
}
}  // namespace

void AnalyticEventDispatcher::TimeScenes(Engine& engine) {
    // Runs on every report, so without this check each one would add another load listener.
    if (IsTiming(engine)) return;
    auto token = std::make_shared<int>(0);
    // Until the next scene load, the time counts from this call.
    g_timing = {&engine, token, engine.GetTime().time};
    engine.Scenes().OnSceneLoaded.AddListener([&engine, token](const std::string&) {
        // If timing has since moved to another engine, loads in this one must not overwrite its
        // start time.
        if (IsTiming(engine)) g_timing.loadedAt = engine.GetTime().time;
    });
}

void AnalyticEventDispatcher::LevelStartEvent() {
    const int level = Level::Current();
    ReportTutorialStage(level, 1);
    PreferenceStore& prefs = Engine::Current().Prefs();
    // Raised before LevelParams reads it, so the first start ever is sent with level_count 1.
    prefs.SetInt(c_levelStartCountKey,
                 Mathf::SaturatingAdd(prefs.GetInt(c_levelStartCountKey, 0), 1));
    ReportEvent("level_start", LevelParams(level));
    Flush();
}

void AnalyticEventDispatcher::LevelFinishEvent(int progress, bool isWin) {
    const int level = Level::Current();
    ReportTutorialStage(level, 2);
    // The count is only read here, so the finish carries the number set by the latest start.
    AnalyticsParams params = LevelParams(level);
    params["result"] = std::string(isWin ? "win" : "lose");
    params["time"] = SecondsSinceSceneLoad();
    params["progress"] = progress;
    params["continue"] = 0;
    ReportEvent("level_finish", params);
    Flush();
}

void AnalyticEventDispatcher::ReportEvent(const std::string& eventName,
                                          const AnalyticsParams& params) {
    Analytics().ReportEvent(eventName, params);
}

void AnalyticEventDispatcher::ReportRevenue(double amount, const std::string& currency) {
    Analytics().ReportRevenue(amount, currency);
}

void AnalyticEventDispatcher::Flush() {
    Analytics().Flush();
}

IAnalytics& AnalyticEventDispatcher::Analytics() {
    Engine& engine = Engine::Current();
    TimeScenes(engine);
    return *engine.GetServices().analytics;
}

AnalyticsParams AnalyticEventDispatcher::LevelParams(int level) {
    return {{"level_number", level},
            {"level_name", "level_" + std::to_string(level)},
            {"level_count", Engine::Current().Prefs().GetInt(c_levelStartCountKey, 0)},
            {"level_diff", std::string("normal")},
            {"level_loop", 1},
            {"level_random", true},
            {"level_type", std::string("normal")},
            {"game_mode", std::string("endless")}};
}

// The first battle is the tutorial: its start and end are reported as its two stages.
void AnalyticEventDispatcher::ReportTutorialStage(int level, int stage) {
    if (level == 0) ReportEvent("tutorial_start", {{"tutorial_stage", stage}});
}

// Rounded to the nearest second, halves to the even neighbour.
int AnalyticEventDispatcher::SecondsSinceSceneLoad() {
    Engine& engine = Engine::Current();
    TimeScenes(engine);
    // A scene loaded at 12.0 and left at 74.5 gives 62.5, reported as 62; 63.5 would give 64.
    return int(std::nearbyint(engine.GetTime().time - g_timing.loadedAt));
}
