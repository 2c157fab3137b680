// A 10-node battle on an area of the test battle's size, made with the game's templates, with a
// chosen number of units in flight. Every base sends at the enemy base facing it across the
// field, and that one sends back: the streams meet head-on and fight, hundreds of fights at a
// time in a big battle. A unit that lands or dies is sent again between two frames, and node
// counts are topped up, so no node falls and the count in flight holds. Shared by the
// benchmarks of the battle's step and of its drawing.
#pragma once

#include <vector>

#include "BenchArea.h"
#include "app/BuildInfo.h"
#include "battle/GameManager.h"
#include "battle/IUnit.h"
#include "battle/Node.h"
#include "battle/PoolUnits.h"
#include "battle/Unit.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "scenes/BattleScene.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/Region.h"

class BattleInFlight {
public:
    static constexpr float c_frame = 0.02f;  // one fixed step a frame

    // Builds the battle in the engine's scene and launches `units` units.
    BattleInFlight(Engine& engine, int units) : _engine(engine) {
        const BattleScene::Parts parts = BattleScene::Build(engine, Settings());
        parts.regions->Fractions.resize(2);
        engine.Tick(c_frame);
        Tamber::Balance::GameManager::FractionCount.Clear();
        Tamber::Balance::GameManager::LunchBattle(MakeArea(engine.GetScene()));
        engine.Tick(c_frame);
        _nodes = parts.manager->Nodes;
        for (const Ref<Node>& node : _nodes) node->SetMaxUnit(c_stock);
        TopUp();
        Launch(units);
    }

    // Sends again every unit that landed or died, and now and then tops the nodes up.
    void KeepFlying() {
        for (const Flight& flight : _flights)
            if (!flight.unit->IsActive()) {
                Fly(flight, 0);
                ++_resent;
            }
        if (++_frames % c_topUpEvery == 0) TopUp();
    }

    double ResentPerFrame() const { return double(_resent) / double(std::max<size_t>(1, _frames)); }

private:
    static constexpr int c_nodes = 10;
    // Two rows of five across the test battle area's extent (3.6 by 1.4 world units).
    static constexpr float c_columnStep = 0.9f, c_left = -1.6f, c_rowY = 0.7f;
    static constexpr float c_sendScale = 0.3f;  // a unit's scale against its target node's
    static constexpr int c_stock = 5000;        // a node's count, topped up now and then
    static constexpr int c_topUpEvery = 50;

    struct Flight {
        IUnit* unit;
        Node* from;
        Node* to;
    };

    static BattleSceneSettings Settings() {
        BattleSceneSettings settings = BattleSceneSettings::Load();
        LevelBalanceSave quiet;
        quiet.EnemyReaction = 1e6f;
        settings.Balance.Levels = {quiet};
        return settings;
    }

    static Region& MakeArea(Scene& scene) {
        std::vector<Vector2> points;
        for (int i = 0; i < c_nodes; ++i)
            points.push_back({c_left + c_columnStep * float(i % 5), i < 5 ? c_rowY : -c_rowY});
        return MakeBenchArea(scene, points);
    }

    // The unit leaves `from` for `to`, `along` of the way there, as a send makes it.
    static void Fly(const Flight& flight, float along) {
        IUnit& unit = *flight.unit;
        const float scale = flight.to->GetTransform().LocalScale().y * c_sendScale;
        unit.GetSceneObject().GetTransform().SetLocalScale({scale, scale, scale});
        unit.SetFraction(flight.from->Fraction());
        unit.MoveTo(*flight.to);
        const Vector2 a = flight.from->WorldPosition(), b = flight.to->WorldPosition();
        unit.SetHardPosition(Vector3(a + (b - a) * along));
        unit.Activate();
    }

    // Node i sends to node i + 5 round the ring, the one facing it in the other row. Each unit
    // takes off as it is made, spread along its way, so the pool hands out a fresh one next.
    void Launch(int count) {
        for (int i = 0; i < count; ++i) {
            const size_t from = size_t(i % c_nodes), to = (from + c_nodes / 2) % c_nodes;
            _flights.push_back({&PoolUnits::GetUnit(), _nodes[from].Get(), _nodes[to].Get()});
            Fly(_flights.back(), _engine.GetRandom().Value());
        }
    }

    void TopUp() {
        for (const Ref<Node>& node : _nodes) node->SetUnitCount(c_stock);
    }

    Engine& _engine;
    std::vector<Ref<Node>> _nodes;
    std::vector<Flight> _flights;
    size_t _frames = 0, _resent = 0;
};
