// The direct road to the analytics service: the level start and finish events of every battle,
// and the events other features report themselves (tutorials, zombies, skins, selection, rating).
// Reports are fire-and-forget; nothing waits on the service.
#pragma once

#include <string>

#include "platform/services/AnalyticsParams.h"

class Engine;
class IAnalytics;

class AnalyticEventDispatcher {
public:
    static constexpr const char* c_levelStartCountKey = "LevelStartCountAllTime";

    // Starts timing scenes from their load, for the battle's "time". The game session calls it
    // once its engine exists; a road used before that starts timing at its first report.
    static void TimeScenes(Engine& engine);

    // When a battle starts.
    static void LevelStartEvent();
    // When a battle ends: progress 100 on a win, 0 on a loss.
    static void LevelFinishEvent(int progress, bool isWin);

    static void ReportEvent(const std::string& eventName, const AnalyticsParams& params);
    static void ReportRevenue(double amount, const std::string& currency);
    // Sends the service's buffered reports now.
    static void Flush();

private:
    static IAnalytics& Analytics();
    static AnalyticsParams LevelParams(int level);
    static void ReportTutorialStage(int level, int stage);
    static int SecondsSinceSceneLoad();
};
