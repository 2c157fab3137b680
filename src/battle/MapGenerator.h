// Turns a battle area into nodes: one per province, at the province, with its owner. Makes sure
// the player has a node, turns some unowned provinces into the battle's vikings, sizes the nodes
// to the area and gives each its cap and starting units from the province's power level. Bases
// whose provinces lie too close for their balls are pushed apart until each stands clear.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

class Node;
class Region;
class StartUnitUpgrade;

class MapGenerator final : public Component {
public:
    static constexpr int c_vikingFraction = 999;

    // Set in the scene.
    ObjectTemplate _nodeTemplate;
    Ref<StartUnitUpgrade> StartUnits;
    // How far a base's ball, with the count drawn on it, reaches from the base's centre at its
    // largest, for a base of scale 1.
    float _ballRadius = 0.075f;
    // Bound in the scene: an owner of the area's provinces, told as each node is dressed, so the
    // coming world turn leaves out the fractions that fought.
    Event<int> OnFractionInBattle;

    // Fills `nodes` (in province order) and `playerNode` (the player's first node) for `region`.
    void GenerateByRegion(Region& region, Ref<Node>& playerNode, std::vector<Ref<Node>>& nodes);

    // Where the bases of `area` stand: on their provinces, pushed apart where two balls would
    // overlap at the size the area gives them.
    static std::vector<Vector3> BasePlaces(const Region& area, float ballRadius);
    // The world radius of a base's ball at its largest on `area`.
    static float BallReach(const Region& area, float ballRadius);

    void Awake() override { _nodes.reserve(20); }

private:
    int VikingBudget(const Region& region) const;
    void PlaceNodes(Region& region);
    static void GiveUnownedToPlayer(Region& region);
    static void TurnUnownedToVikings(Region& region, int budget);
    void DressNodes(Region& region, size_t firstNode);
    int NeutralMaxUnit() const;
    static Ref<Node> PickPlayerNode(const std::vector<Ref<Node>>& nodes);

    std::vector<Ref<Node>> _nodes;
};
