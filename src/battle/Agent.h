// Plays one AI fraction of the battle: on its turn it picks one of its nodes and a random target
// and sends when its node is at least as strong and the level's aggression lets it.
#pragma once

#include <vector>

class INode;
class AiController;

class Agent {
public:
    Agent(int fraction, AiController& controller) : Fraction(fraction), _controller(&controller) {}

    int Fraction;

    // One move: `fractionNodes` are the agent's nodes, `allNode` every node of the battle.
    void AgentBehaviorProcess(const std::vector<INode*>& fractionNodes,
                              const std::vector<INode*>& allNode);

private:
    static bool HasTarget(const std::vector<INode*>& allNode, const INode* source,
                          bool mayHitPlayer);

    AiController* _controller;
};
