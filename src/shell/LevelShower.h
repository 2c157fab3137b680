// Shows the number of the coming battle, counted from 1: "LEVEL 1" before the first battle.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class LevelShower final : public Component {
public:
    // Set in the scene; the text on the same object when left unset.
    Ref<Text> _text;

private:
    void Start() override;
};
