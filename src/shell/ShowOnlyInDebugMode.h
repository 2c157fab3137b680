// Keeps a debug object out of a release build: there it switches the object off each time this
// component is switched on, as a release build never shows debug objects. A debug build leaves
// it as the scene has it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SceneObject;

class ShowOnlyInDebugMode final : public Component {
public:
    // Set in the scene.
    Ref<SceneObject> _observedGO;

private:
    void OnEnable() override;
};
