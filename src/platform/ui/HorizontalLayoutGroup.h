// Lays the active children out in a row, left to right, `spacing` apart; each keeps its own
// size unless the group controls that axis (then it takes the group's inner height).
#pragma once

#include "platform/ui/LayoutGroup.h"

class HorizontalLayoutGroup final : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildHeight = false;

    void Rebuild() override;
};
