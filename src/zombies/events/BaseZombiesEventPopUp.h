// The outbreak window: its OK starts the outbreak. The first zombie fraction rises in a region
// of another country and takes the whole region, the outbreak is stored as begun and the map
// reloads to show it.
#pragma once

#include "events/MapOkEvent.h"
#include "platform/core/Ref.h"

class ScaleRegionBallsSystem;

class BaseZombiesEventPopUp final : public MapOkEvent {
public:
    // Set in the scene.
    Ref<ScaleRegionBallsSystem> _scale;
    int _blockProvincesAmount = 10;
    int _fractionID = 67;

    // While the first zombie fraction is small; the outbreak's start does not ask.
    bool ConditionToShow() override;
    bool TryOpen() override;
    void OnOk() override;
};
