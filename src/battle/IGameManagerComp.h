// A component of the battle controller, on the controller's own object: prepared before the
// battle map is generated (Init) and started after it (StartStage).
#pragma once

namespace Tamber::Balance {

class GameManager;

class IGameManagerComp {
public:
    virtual ~IGameManagerComp() = default;
    virtual void Init(GameManager& gameManager) = 0;
    virtual void StartStage() = 0;
};

}  // namespace Tamber::Balance
