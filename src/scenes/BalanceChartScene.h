// The balance lab's chart page: a plain light backdrop the lab draws its chart on, painted
// offscreen into a picture.
#pragma once

class Engine;

namespace BalanceChartScene {
inline constexpr const char* Name = "BalanceChart";
// Out of the way of the game's scenes; opened by name.
inline constexpr int BuildIndex = 94;

void Build(Engine& engine);
}  // namespace BalanceChartScene
