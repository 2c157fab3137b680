/*
 * Places the tutorial arrow at battle start: both ends are written first, then its object is
 * activated, as the arrow reads them while it runs. Without a player node or another node to point
 * at, the arrow is left as it was.
 */
#include "battle/TutorGameManager.h"

#include <limits>

#include "battle/GameManager.h"
#include "battle/Node.h"
#include "battle/TutorialArrow.h"

namespace Tamber::Balance {

void TutorGameManager::StartStage() {
    if (!_tutor || !_manager || !_manager->PlayerNode) return;
    const Node* nearest = NearestToPlayer();
    if (!nearest) return;
    _tutor->StartPos = _manager->PlayerNode->WorldPosition();
    _tutor->EndPos = nearest->WorldPosition();
    _tutor->GetObject().SetActive(true);
}

Node* TutorGameManager::NearestToPlayer() const {
    const Node* player = _manager->PlayerNode.Get();
    const Vector2 from = player->WorldPosition();
    Node* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const auto& nodes = _manager->Nodes;
    for (size_t i = 1; i < nodes.size(); ++i) {
        Node* node = nodes[i].Get();
        if (!node || node == player) continue;
        // Squared distances order nodes as distances do, and the strict comparison keeps the
        // earlier node on a tie.
        const float d = (node->WorldPosition() - from).SqrMagnitude();
        if (d < best) {
            best = d;
            nearest = node;
        }
    }
    return nearest;
}

}  // namespace Tamber::Balance
