// The battle's section of the state dump a headless run writes: the level counter, how the battle
// ended, and every node with its owner, its count and where a script presses to reach it.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Tamber::Balance {
class GameManager;
}

class BattleDump final : public Component {
public:
    static constexpr const char* c_section = "battle";

    // Set in the scene.
    Ref<Tamber::Balance::GameManager> _manager;

    void Start() override;
    void OnDestroy() override;

private:
    // "running" until an end screen's event names the outcome.
    std::string _outcome = "running";
};
