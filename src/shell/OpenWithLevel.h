// Switches an object on at the start of the scene on one exact level, for what is new on that
// level; on every other level it leaves the object as it is.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SceneObject;

class OpenWithLevel final : public Component {
public:
    // Set in the scene.
    int _levelToActive = 0;
    Ref<SceneObject> _objectToActivate;

private:
    void Start() override;
};
