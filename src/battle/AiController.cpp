/*
 * Runs the AI's turn loop: StartAI builds the agents from the fraction counts, then a routine
 * waits, gives one agent a turn and waits again for the level's reaction time. Node lists are
 * gathered anew for each move, so captures since the last turn are taken into account.
 */
#include "battle/AiController.h"

#include "battle/GameManager.h"
#include "battle/Node.h"
#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"
#include "worldmap/model/Level.h"

namespace {
constexpr double c_firstTurnDelay = 6;
}  // namespace

// Call this once the fraction counts and the level's balance are set, and once per controller:
// each call appends agents and starts another turn loop.
void AiController::StartAI() {
    for (const auto& [fraction, count] : Tamber::Balance::GameManager::FractionCount.Entries())
        if (fraction > 0) _agents.emplace_back(fraction, *this);
    _reaction = Tamber::Balance::GameManager::CurrentBalance.EnemyReaction;
    StartRoutine(Ticks());
}

int AiController::GetFractionStatus(int fraction) const {
    return Tamber::Balance::GameManager::FractionCount.Get(fraction);
}

Routine AiController::Ticks() {
    co_await Wait::Seconds(c_firstTurnDelay);
    for (;;) {
        Turn();
        co_await Wait::Seconds(_reaction);
    }
}

bool AiController::AgentsMayMove() const {
    return Level::Current() > 0 || GetEngine().Saves().LoadBool("TUTOR_FINISH", false);
}

// The first agent that still owns a node moves; agents that own none are dropped on the way.
void AiController::Turn() {
    while (!_agents.empty() && AgentsMayMove()) {
        // The pointer moves before it is used, so with three agents the first turn looks at index
        // 1.
        _pointer = (_pointer + 1) % _agents.size();
        const std::vector<INode*> own = NodesOf(_agents[_pointer].Fraction);
        if (!own.empty()) {
            _agents[_pointer].AgentBehaviorProcess(own, AllNodes());
            return;
        }
        // The pointer may now lie past the end; the modulo on the next pass brings it back.
        // Erasing index 2 of 3 leaves two agents, and (2 + 1) % 2 gives 1.
        _agents.erase(_agents.begin() + std::ptrdiff_t(_pointer));
    }
}

std::vector<INode*> AiController::NodesOf(int fraction) const {
    std::vector<INode*> nodes;
    if (!_manager) return nodes;
    for (const Ref<Node>& node : _manager->Nodes)
        if (node && node->Fraction() == fraction) nodes.push_back(node.Get());
    return nodes;
}

std::vector<INode*> AiController::AllNodes() const {
    std::vector<INode*> nodes;
    if (!_manager) return nodes;
    for (const Ref<Node>& node : _manager->Nodes)
        if (node) nodes.push_back(node.Get());
    return nodes;
}
