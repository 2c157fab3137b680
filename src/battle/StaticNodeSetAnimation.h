// A decorative ball of the menus and end screens: cheers on a win screen, idles elsewhere.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Animator;

class StaticNodeSetAnimation final : public Component {
public:
    // Set in the scene.
    bool _isWin = false;
    Ref<Animator> _animator;

    void Start() override;
};
