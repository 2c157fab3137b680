// Points the tutorial arrow from the player's node to the nearest other node when the battle
// starts.
#pragma once

#include "battle/IGameManagerComp.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Node;
class TutorialArrow;

namespace Tamber::Balance {

class TutorGameManager final : public Component, public IGameManagerComp {
public:
    Ref<TutorialArrow> _tutor;  // set in the scene

    void Init(GameManager& gameManager) override { _manager = &gameManager; }
    void StartStage() override;

private:
    // The node nearest to the player's, searched from the second node of the array on.
    Node* NearestToPlayer() const;

    Ref<GameManager> _manager;
};

}  // namespace Tamber::Balance
