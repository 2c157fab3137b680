// Shows the application's version as soon as its object is created, for texts that must read
// right before any other start runs.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class VersionToText final : public Component {
public:
    // Set in the scene; the text on the same object when left unset.
    Ref<Text> _text;

private:
    void Awake() override;
};
