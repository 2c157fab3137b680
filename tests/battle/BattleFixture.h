// A battle scene stepped in simulated time: the battle's machinery from the scene builder, a
// battle area made by the test, and the player's finger fed through the engine's input.
#pragma once

#include <vector>

#include "battle/GameManager.h"
#include "battle/Node.h"
#include "battle/Unit.h"
#include "platform/core/EngineFixture.h"
#include "scenes/BattleScene.h"
#include "worldmap/model/Region.h"

struct AreaProvince {
    Vector2 position;
    int fraction;
    int power = 0;
};

class BattleFixture : public EngineFixture {
public:
    // Two rows that keep the AI quiet: no aggression, a slow clock.
    static BattleSceneSettings TestSettings();

protected:
    BattleFixture();

    void BuildBattle(const BattleSceneSettings& settings = TestSettings());
    Region& MakeArea(const std::vector<AreaProvince>& provinces, const char* name = "Area");
    // Launches the battle on the area and lets the nodes start.
    void Launch(Region& area);
    void Launch(const std::vector<AreaProvince>& provinces) { Launch(MakeArea(provinces)); }

    Tamber::Balance::GameManager& Manager() { return *parts.manager; }
    Node& NodeAt(size_t i) { return *Manager().Nodes.at(i); }
    // Freezes a node's count: it stops producing at `count`.
    void Hold(Node& node, int count);
    std::vector<Unit*> ActiveUnits(int fraction);

    // The player's finger, in world positions.
    void Press(Vector2 world);
    void MoveTo(Vector2 world);
    void Release(Vector2 world);
    // Presses on `path[0]`, slides over the rest and lets go at the last point.
    void Drag(const std::vector<Vector2>& path);

    BattleScene::Parts parts;

private:
    Vector2 Screen(Vector2 world) const;
};
