// The battle AI: one agent per AI fraction, given turns on the level's clock. On level 0 the
// agents wait until the player has finished the battle tutorial.
#pragma once

#include <vector>

#include "battle/Agent.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Tamber::Balance {
class GameManager;
}

class AiController final : public Component {
public:
    // Set in the scene.
    Ref<Tamber::Balance::GameManager> _manager;

    // Makes an agent for every AI fraction of the count table and starts the turns.
    void StartAI();
    // The count table's entry for `fraction`, 0 when missing.
    int GetFractionStatus(int fraction) const;

    const std::vector<Agent>& Agents() const { return _agents; }

private:
    Routine Ticks();
    bool AgentsMayMove() const;
    void Turn();
    std::vector<INode*> NodesOf(int fraction) const;
    std::vector<INode*> AllNodes() const;

    std::vector<Agent> _agents;
    size_t _pointer = 0;
    double _reaction = 0;
};
