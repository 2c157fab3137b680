// The stand-in of the phone's own prompt for the notification permission, drawn by the game on
// the desktop and in headless runs: it shows while the stand-in centre waits for an answer and
// gives it the player's. It waits while the data-consent panel is up, which is answered first.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class GDRPSystem;
class SceneObject;

class NotificationPermissionPrompt final : public Component {
public:
    // Set in the scene.
    Ref<SceneObject> _view;
    Ref<GDRPSystem> _consent;

    // Bound to the prompt's buttons.
    void Answer(bool allow);

private:
    void Update() override;
    bool ShouldShow();
};
