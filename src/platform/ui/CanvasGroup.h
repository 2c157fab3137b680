// A panel's opacity and input switch: alpha multiplies down the hierarchy, and a group that is
// not interactable or does not block raycasts turns that off for everything below it, unless a
// group below says ignoreParentGroups.
#pragma once

#include "platform/core/Component.h"

class SceneObject;

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined effect of the enabled groups on an object and its parents.
    struct Effect {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect On(const SceneObject& object);
};
