// The window of the publisher's terms-of-use dialog: shown while the dialog asks, its button
// accepts the terms.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class SceneObject;

class TermsDialogPanel final : public Component {
public:
    // Set in the scene: the window, a child of this component's object.
    Ref<SceneObject> _window;

    void Accept();

private:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }
    void Refresh();
};
