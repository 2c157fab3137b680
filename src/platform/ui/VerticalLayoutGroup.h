// Lays the active children out in a column, top to bottom, `spacing` apart; each keeps its own
// size unless the group controls that axis (then it takes the group's inner width).
#pragma once

#include "platform/ui/LayoutGroup.h"

class VerticalLayoutGroup final : public LayoutGroup {
public:
    float spacing = 0;
    bool controlChildWidth = false;

    void Rebuild() override;
};
