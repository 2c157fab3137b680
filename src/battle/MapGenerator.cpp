/*
 * Builds a battle from a region in a fixed order: work out the viking budget, place one node per
 * province, settle the owners on the provinces, then copy owners, caps and unit counts onto the
 * nodes. The steps share _nodes, where province i of the current region sits at firstNode + i.
 * Owner changes are written into the region's own provinces, so they remain after the call.
 */
#include "battle/MapGenerator.h"

#include <cmath>
#include <map>

#include "battle/BaseSpread.h"
#include "battle/GameManager.h"
#include "battle/Node.h"
#include "economy/BalanceSetting.h"
#include "economy/StartUnitUpgrade.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/RegionHelper.h"

namespace {
constexpr int c_player = 0;
constexpr int c_neutral = -1;
constexpr Vector3 c_mirroredScale{-0.5f, 0.5f, 0.5f};
constexpr float c_nodeScale = 1.87f;
constexpr int c_ownedMaxUnit = 50;
constexpr int c_neutralMaxUnitBase = 10;
constexpr int c_upgradeLevelsPerNeutralUnit = 5;
constexpr int c_startUnitsBase = 10;
constexpr float c_startUnitsPerPowerLevel = 10;

// The lower bound wins when the bounds cross, as the designers' tables expect.
int ClampLowFirst(int value, int low, int high) {
    // Three provinces with three AI owners give low 3 and high 2, bounds for which std::clamp is
    // undefined. Here a value of 1 then gives 3.
    if (value < low) return low;
    return value > high ? high : value;
}
}  // namespace

void MapGenerator::GenerateByRegion(Region& region, Ref<Node>& playerNode,
                                    std::vector<Ref<Node>>& nodes) {
    const bool playerPresent =
        std::any_of(region.Provinces.begin(), region.Provinces.end(),
                    [](const ProvincePtr& p) { return p->Fraction == c_player; });
    const int budget = VikingBudget(region);
    // _nodes keeps the nodes of earlier calls, so this call's nodes start at its present size.
    const size_t firstNode = _nodes.size();
    PlaceNodes(region);
    // The player must come before the vikings. With one AI province, two unowned ones and a budget
    // of 2, the vikings would otherwise take both.
    if (!playerPresent) GiveUnownedToPlayer(region);
    TurnUnownedToVikings(region, budget);
    DressNodes(region, firstNode);
    nodes = _nodes;
    playerNode = PickPlayerNode(nodes);
}

// Limits the table's EnemyCount to at least the number of distinct AI owners and at most one less
// than the provinces. With six provinces owned by 0, 2, 2 and three by nobody, the low bound is 1
// and the high 5, so 0 gives 1, 3 stays 3 and 9 gives 5.
int MapGenerator::VikingBudget(const Region& region) const {
    std::map<int, int> provincesPerOwner;
    for (const ProvincePtr& province : region.Provinces)
        if (province->Fraction >= 0) ++provincesPerOwner[province->Fraction];
    const bool playerPresent = provincesPerOwner.count(c_player) != 0;
    const int aiOwners = int(provincesPerOwner.size()) - (playerPresent ? 1 : 0);
    return ClampLowFirst(Tamber::Balance::GameManager::CurrentBalance.EnemyCount, aiOwners,
                         int(region.Provinces.size()) - 1);
}

std::vector<Vector3> MapGenerator::BasePlaces(const Region& area, float ballRadius) {
    std::vector<Vector3> places;
    for (const ProvincePtr& province : area.Provinces) places.push_back(province->Pos());
    // Twice the reach is the distance between centres at which two balls just touch.
    BaseSpread::Spread(places, 2 * BallReach(area, ballRadius));
    return places;
}

// Repeats the scaling done in PlaceNodes, so a change there has to be made here too. With radius
// 0.075 and an area size of 2 the reach is 0.075 * 0.5 * 1.87 * 2, about 0.14.
float MapGenerator::BallReach(const Region& area, float ballRadius) {
    return ballRadius * std::abs(c_mirroredScale.y) * c_nodeScale *
           RegionHelper::GetRegionSize(area).x;
}

void MapGenerator::PlaceNodes(Region& region) {
    Scene& scene = GetObject().GetScene();
    const float angle = region.GetTransform().Angle();
    const float sizeFactor = c_nodeScale * RegionHelper::GetRegionSize(region).x;
    const std::vector<Vector3> places = BasePlaces(region, _ballRadius);
    for (size_t i = 0; i < places.size(); ++i) {
        const ProvincePtr& province = region.Provinces[i];
        SceneObject& object = scene.Instantiate(_nodeTemplate, places[i]);
        Node* node = object.GetComponent<Node>();
        if (!node) throw GameError("The node template makes no Node");
        Transform& transform = object.GetTransform();
        transform.SetAngle(angle);
        node->SetRegion(province->ProvinceSprite.Get());
        // The mirrored scale replaces the template's, so it has to be set before the size factor
        // is multiplied in; set afterwards, it would wipe that factor out.
        if (GetRandom().Value() > 0.5f) transform.SetLocalScale(c_mirroredScale);
        transform.SetLocalScale(transform.LocalScale() * sizeFactor);
        _nodes.emplace_back(node);
    }
}

// Changes only the first unowned province. If none is unowned nothing changes, and PickPlayerNode
// provides the player's node instead.
void MapGenerator::GiveUnownedToPlayer(Region& region) {
    for (const ProvincePtr& province : region.Provinces)
        if (province->Fraction == c_neutral) {
            province->Fraction = c_player;
            return;
        }
}

// Spends the budget in province order, and owned provinces cost nothing: with a budget of 2,
// owners -1, 0, -1, -1 become 999, 0, 999, -1.
void MapGenerator::TurnUnownedToVikings(Region& region, int budget) {
    for (const ProvincePtr& province : region.Provinces) {
        if (budget <= 0) return;
        if (province->Fraction != c_neutral) continue;
        province->Fraction = c_vikingFraction;
        --budget;
    }
}

void MapGenerator::DressNodes(Region& region, size_t firstNode) {
    const float power = BalanceSetting::PowerMultiplier();
    for (size_t i = 0; i < region.Provinces.size(); ++i) {
        const Province& province = *region.Provinces[i];
        Node& node = *_nodes[firstNode + i];
        const int f = province.Fraction;
        OnFractionInBattle.Invoke(f);
        node.SetFraction(f);
        // The cap goes in before the count, because SetUnitCount compares the two to choose the
        // producing or paused marker.
        node.SetMaxUnit(f >= 0 ? c_ownedMaxUnit : NeutralMaxUnit());
        // Power level 2 with multiplier 1.2 starts with 10 + 24 = 34 units. The cap does not cut
        // this number.
        node.SetUnitCount(c_startUnitsBase + Mathf::RoundToInt(double(province.PowerLevel()) *
                                                               c_startUnitsPerPowerLevel * power));
    }
}

// Whole division, so the cap grows by one per five upgrade levels: level 12 gives 2 + 10 = 12.
// Without the upgrade object it is 10.
int MapGenerator::NeutralMaxUnit() const {
    const int level = StartUnits ? StartUnits->Count() : 0;
    return level / c_upgradeLevelsPerNeutralUnit + c_neutralMaxUnitBase;
}

Ref<Node> MapGenerator::PickPlayerNode(const std::vector<Ref<Node>>& nodes) {
    for (const Ref<Node>& node : nodes)
        if (node && node->Fraction() == c_player) return node;
    if (nodes.empty()) return nullptr;
    // No node is the player's, so the first is handed over. Only the node changes: its province
    // keeps its owner and no capture event fires.
    nodes[0]->SetFraction(c_player);
    return nodes[0];
}
