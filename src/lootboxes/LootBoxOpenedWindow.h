// The opened-box window: plays the opening, then reveals the three reward places one after
// another and the claim button, whose press releases the window in the pop-up queue.
#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

class Animator;
class SceneObject;

class LootBoxOpenedWindow final : public Component {
public:
    static constexpr const char* c_openTrigger = "Open";

    // Set in the scene.
    Ref<Animator> animator;
    std::array<Ref<SceneObject>, 3> rewards;
    Ref<SceneObject> ClaimButton;

    // The claim button.
    void CloseWindow();

private:
    void OnEnable() override;
    Routine Reveal();
    void ShowRewards(bool shown);
};
