// A battle asked for and not yet begun. Its start is the battle's start: it runs when the frame's
// new objects wake, before the frame's physics steps, wherever the battle was asked for (a tap,
// a frame's update, a replay before its first frame). So a battle always begins at the same point
// of its first frame, and its clocks, its random draws and its steps line up the same way live
// and when it is played again.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Region;

class BattleLaunch final : public Component {
public:
    Ref<Region> area;

private:
    void Start() override;
};
