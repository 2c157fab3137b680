// The balance lab's chart: the bot's win rate per level with its 95 % interval over the
// designer's band (levels outside it in red), and the median battle length per level below it.
// Drawn with the game's own UI on the chart page and painted offscreen into a PNG.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/BalanceLabSettings.h"
#include "app/LaunchOptions.h"
#include "app/LevelSummary.h"

class UiBuilder;

class BalanceChart {
public:
    BalanceChart(const std::vector<LevelSummary>& levels, const BalanceLabSettings& settings,
                 int battlesPerLevel)
        : _levels(levels), _settings(settings), _battlesPerLevel(battlesPerLevel) {}

    // False with `error` set when the picture cannot be painted or written.
    bool Save(const LaunchOptions& lab, const std::filesystem::path& file,
              std::string& error) const;

private:
    void Draw(UiBuilder& page) const;
    void DrawWinRates(UiBuilder& panel) const;
    void DrawDurations(UiBuilder& panel) const;
    void DrawLevelAxis(UiBuilder& panel) const;
    static void DrawValueAxis(UiBuilder& panel, double top, const std::string& unit);
    float LevelX(int level) const;

    const std::vector<LevelSummary>& _levels;
    const BalanceLabSettings& _settings;
    int _battlesPerLevel;
};
