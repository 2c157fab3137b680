/*
 * Decides one AI move: draws a target from all nodes and a source from the agent's own, then
 * either sends units or gives the turn up. The ban on certain targets is applied first, then the
 * comparison of unit counts, then a roll against the level's aggression. A banned target is
 * redrawn; failing a later test ends the turn.
 */
#include "battle/Agent.h"

#include <algorithm>

#include "battle/AiController.h"
#include "battle/GameManager.h"
#include "battle/INode.h"
#include "platform/core/Engine.h"

namespace {
constexpr int c_player = 0;

// The agent's other nodes are not banned, so a move may also send units between two nodes of its
// own.
bool IsForbidden(const INode* target, const INode* source, bool mayHitPlayer) {
    return target == source || (target->Fraction() == c_player && !mayHitPlayer);
}
}  // namespace

void Agent::AgentBehaviorProcess(const std::vector<INode*>& fractionNodes,
                                 const std::vector<INode*>& allNode) {
    const int playerNodes = _controller->GetFractionStatus(c_player);
    if (playerNodes == 0 || fractionNodes.empty() || allNode.empty()) return;
    const LevelBalanceSave& balance = Tamber::Balance::GameManager::CurrentBalance;
    // Without CanKillPlayer an agent never attacks the player's last node.
    const bool mayHitPlayer = playerNodes >= 2 || balance.CanKillPlayer;
    Random& random = Engine::Current().GetRandom();
    auto draw = [&random](const std::vector<INode*>& from) {
        return from[size_t(random.Range(0, int(from.size())))];
    };
    INode* target = draw(allNode);
    INode* source = draw(fractionNodes);
    // Redrawing would never end on a board with no allowed target.
    if (!HasTarget(allNode, source, mayHitPlayer)) return;
    while (IsForbidden(target, source, mayHitPlayer)) target = draw(allNode);
    // Equal counts pass: 10 against 10 goes on, 10 against 11 ends the turn.
    if (target->UnitCount() > source->UnitCount()) return;
    const float threshold =
        target->Fraction() == c_player ? balance.EnemyToPlayerAgression : balance.EnemyAgression;
    // A higher threshold means more attacks: at 0.3, a draw of 0.2 goes on and a draw of 0.5 ends
    // the turn.
    if (random.Value() > threshold) return;
    source->SendUnitsTo(*target);
}

bool Agent::HasTarget(const std::vector<INode*>& allNode, const INode* source, bool mayHitPlayer) {
    return std::any_of(allNode.begin(), allNode.end(),
                       [&](const INode* node) { return !IsForbidden(node, source, mayHitPlayer); });
}
