// The country-selection scene "GameStart", the first scene of the very first run: the world map
// with one ball per country, the searchable country list below it and the start button; the
// chosen country becomes the player's and the world map scene follows.
#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

class Camera;
class CountrySearch;
class DisplayingList;
class Engine;
class FractionSelector;
class FractionsList;
class RegionFractionsSystem;
class StartBallsSpawner;
class StartButton;
struct SelectionSettings;

namespace GameStartScene {
inline constexpr const char* Name = "GameStart";
inline constexpr int BuildIndex = 1;

struct Parts {
    Ref<Camera> camera;
    Ref<RegionFractionsSystem> regions;
    Ref<StartBallsSpawner> spawner;
    Ref<FractionSelector> selector;
    Ref<FractionsList> list;
    Ref<DisplayingList> rows;
    Ref<CountrySearch> search;
    Ref<StartButton> startButton;
};

// The registered builder: the designer values from the game's data.
void Build(Engine& engine);
// The same scene with the given designer values; its parts for the caller.
Parts Make(Engine& engine, const SelectionSettings& settings);

// One country's ball: the painted ball, its tap circle, its draw group and its shrink.
ObjectTemplate SelectionBall(float radius);
// One row of the country list: a tappable bar with the flag, the name and the check mark.
ObjectTemplate CountryRow();
}  // namespace GameStartScene
