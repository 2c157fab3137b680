// Makes the arrow texture crawl along the aiming line until it has moved 5 texture lengths.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class LineRenderer;

class ArrowDirection final : public Component {
public:
    Ref<LineRenderer> linemat;  // the line whose material moves; set in the template

    void Update() override;
};
