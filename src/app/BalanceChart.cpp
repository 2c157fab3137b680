/*
 * Paints the level summaries as two stacked panels and saves them as a PNG. Save starts a small
 * headless game session on the chart scene, Draw builds the page on a canvas in that session, and
 * the screenshot is taken from the same engine before it shuts down. Both panels place levels with
 * LevelX and have the same left and right edges, so a level's win rate stands straight above its
 * battle length. A build without the front end only reports an error.
 */
#include "app/BalanceChart.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "app/GameSession.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"
#include "scenes/BalanceChartScene.h"
#if BF_HAVE_FRONTEND
#include "frontend/Screenshot.h"
#endif

namespace {
constexpr int c_width = 1600, c_height = 1000;
constexpr int c_titleFont = 64, c_labelFont = 44;
constexpr float c_dot = 26, c_whisker = 5, c_line = 4, c_tickLabelWidth = 160;
constexpr int c_valueTicks = 4, c_levelTickEvery = 5;
// The length axis ends on a whole number of ten seconds per tick.
constexpr double c_roundSeconds = 10.0 * c_valueTicks;
constexpr Color c_ink{0.15f, 0.15f, 0.18f, 1}, c_grid{0.82f, 0.82f, 0.8f, 1};
constexpr Color c_band{0.75f, 0.9f, 0.75f, 1}, c_inBand{0.15f, 0.35f, 0.75f, 1};
constexpr Color c_outside{0.85f, 0.15f, 0.1f, 1}, c_bar{0.45f, 0.55f, 0.7f, 1};
// The panels, in shares of the page: the win rates above, the battle lengths below.
constexpr UiAnchors c_winPanel{{0.09f, 0.56f}, {0.97f, 0.88f}, {0.5f, 0.5f}, {}, {}};
constexpr UiAnchors c_durationPanel{{0.09f, 0.1f}, {0.97f, 0.42f}, {0.5f, 0.5f}, {}, {}};
constexpr int c_fullPercent = 100;

// A rectangle spanning the shares (x0, y0)-(x1, y1) of its panel, `thick` pixels at least.
UiAnchors Span(float x0, float y0, float x1, float y1, Vector2 thick = {}) {
    return {{x0, y0}, {x1, y1}, {0.5f, 0.5f}, {}, thick};
}

void Fill(UiBuilder& panel, const std::string& name, const UiAnchors& at, Color color) {
    panel.Image(name, nullptr, at).color = color;
}

void Write(UiBuilder& panel, const std::string& name, const std::string& text, const UiAnchors& at,
           int font = c_labelFont) {
    panel.Label(name, text, at, font).color = c_ink;
}

std::string Rounded(double value) {
    std::ostringstream out;
    out << std::lround(value);
    return out.str();
}
}  // namespace

bool BalanceChart::Save(const LaunchOptions& lab, const std::filesystem::path& file,
                        std::string& error) const {
#if BF_HAVE_FRONTEND
    // The page starts from fresh options and takes over only the lab's assets folder, so the lab's
    // seed, levels and output folder have no bearing on the picture.
    LaunchOptions page;
    page.headless = true;
    page.assetsDir = lab.assetsDir;
    page.logLevel = LogLevel::Error;
    page.scene = BalanceChartScene::Name;
    page.width = c_width;
    page.height = c_height;
    // A data folder of its own keeps this session away from the player's stores; it is removed
    // once the session has shut down.
    page.dataDir = std::filesystem::temp_directory_path() / "borderfall-lab-chart";
    std::filesystem::create_directories(page.dataDir);
    GameSession session(page);
    session.RunFrames(1);
    UiBuilder canvas = UiBuilder::MakeCanvas(session.GetEngine().GetScene(), "Chart");
    Draw(canvas);
    session.RunFrames(2);
    const bool saved = Screenshot::Save(session.GetEngine(), session.GetServices(), file, error);
    session.Shutdown();
    // With an error code the removal does not throw, so a folder left behind does not change the
    // result of the save.
    std::error_code ignored;
    std::filesystem::remove_all(page.dataDir, ignored);
    return saved;
#else
    (void)lab;
    error = file.string() + ": this build has no front end to paint the chart";
    return false;
#endif
}

void BalanceChart::Draw(UiBuilder& page) const {
    // The first and last entries are read as the lowest and highest level, so the list must be in
    // ascending order; LevelX relies on the same order.
    const std::string levels = _levels.empty() ? "no levels"
                                               : "levels " + std::to_string(_levels.front().level) +
                                                     "-" + std::to_string(_levels.back().level);
    Write(page, "Title",
          "Balance lab: " + levels + ", " + std::to_string(_battlesPerLevel) +
              " battles each, bot against the battle AI",
          Span(0, 0.92f, 1, 0.99f), c_titleFont);
    UiBuilder& wins = page.Panel("WinRates", c_winPanel);
    DrawWinRates(wins);
    UiBuilder& durations = page.Panel("Durations", c_durationPanel);
    DrawDurations(durations);
}

// The band first, so the grid, the intervals and the rates lie over it.
void BalanceChart::DrawWinRates(UiBuilder& panel) const {
    // The settings hold percentages and the panel wants shares of its height: a band of 55-95
    // fills it from 0.55 to 0.95.
    Fill(panel, "Band",
         Span(0, float(_settings.bandLowPercent) / c_fullPercent, 1,
              float(_settings.bandHighPercent) / c_fullPercent),
         c_band);
    DrawValueAxis(panel, c_fullPercent, "%");
    for (const LevelSummary& level : _levels) {
        const float x = LevelX(level.level);
        const Color color = level.outsideBand ? c_outside : c_inBand;
        // The interval's ends are already shares from 0 to 1 and need no scaling. Both x shares
        // are equal, so the line is as wide as the whisker's 5 pixels. The dot comes after it and
        // lies on top.
        Fill(panel, "Interval", Span(x, float(level.low), x, float(level.high), {c_whisker, 0}),
             color);
        Fill(panel, "WinRate", UiAnchors::At({x, float(level.winRate)}, {c_dot, c_dot}), color);
    }
    Write(panel, "Axis",
          "bot's win rate (%), 95 % interval; band " + std::to_string(_settings.bandLowPercent) +
              "-" + std::to_string(_settings.bandHighPercent) + " % (green), outside in red",
          Span(0, 1.0f, 1, 1.12f));
    DrawLevelAxis(panel);
}

void BalanceChart::DrawDurations(UiBuilder& panel) const {
    // Starting at 1 keeps the axis top above 0 when there are no levels or every median is 0; the
    // bars below divide by that top.
    double longest = 1;
    for (const LevelSummary& level : _levels) longest = std::max(longest, level.medianSeconds);
    // Rounded up to a multiple of 40 seconds so that the four ticks fall on whole tens: a longest
    // median of 95 gives ceil(2.375) * 40 = 120, with ticks at 30, 60, 90 and 120.
    const double top = std::ceil(longest / c_roundSeconds) * c_roundSeconds;
    DrawValueAxis(panel, top, "s");
    const float barWidth = std::max(c_whisker, c_dot * 0.8f);
    for (const LevelSummary& level : _levels) {
        const float x = LevelX(level.level);
        Fill(panel, "Median", Span(x, 0, x, float(level.medianSeconds / top), {barWidth, 0}),
             c_bar);
    }
    Write(panel, "Axis", "median battle length (game seconds)", Span(0, 1.0f, 1, 1.12f));
    DrawLevelAxis(panel);
}

// The level axis along the panel's bottom: a tick label every few levels, and its name.
void BalanceChart::DrawLevelAxis(UiBuilder& panel) const {
    Fill(panel, "LevelAxis", Span(0, 0, 1, 0, {0, c_line}), c_ink);
    // Multiples of five and both ends get a label: levels 3 to 12 show 3, 5, 10 and 12. The ends
    // are recognised by address, which works only while the loop variable is a reference into the
    // list and not a copy.
    for (const LevelSummary& level : _levels) {
        if (level.level % c_levelTickEvery != 0 && &level != &_levels.front() &&
            &level != &_levels.back())
            continue;
        Write(panel, "LevelTick", std::to_string(level.level),
              UiAnchors::At({LevelX(level.level), 0}, {c_tickLabelWidth, 50}, {0, -36}));
    }
    Write(panel, "LevelName", "level", UiAnchors::At({1, 0}, {c_tickLabelWidth, 50}, {-60, -80}));
}

// The value axis at the panel's left: grid lines and their values from 0 to `top`.
void BalanceChart::DrawValueAxis(UiBuilder& panel, double top, const std::string& unit) {
    Fill(panel, "ValueAxis", Span(0, 0, 0, 1, {c_line, 0}), c_ink);
    // The loop includes the last tick, so four steps give five labels: a top of 100 shows 0, 25,
    // 50, 75 and 100. Tick 0 gets no grid line because the level axis is drawn there.
    for (int tick = 0; tick <= c_valueTicks; ++tick) {
        const float y = float(tick) / c_valueTicks;
        if (tick > 0) Fill(panel, "Grid", Span(0, y, 1, y, {0, 2}), c_grid);
        Write(panel, "ValueTick", Rounded(top * tick / c_valueTicks) + " " + unit,
              UiAnchors::At({0, y}, {c_tickLabelWidth, 50}, {-c_tickLabelWidth / 2 - 10, 0}));
    }
}

// Levels spread over the panel's width with half a step of room at each end.
float BalanceChart::LevelX(int level) const {
    // Catches the empty list, whose front() must not be read, and puts a single level in the
    // middle.
    if (_levels.size() < 2) return 0.5f;
    const int first = _levels.front().level, last = _levels.back().level;
    // The spacing follows the level numbers, not the positions in the list, so a level missing
    // from it leaves a gap. Levels 0 to 40 give a step of 1/41: level 0 stands at 0.012 and level
    // 40 at 0.988.
    const float step = 1.0f / float(last - first + 1);
    return step / 2 + step * float(level - first);
}
