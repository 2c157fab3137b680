// The map events' part of the state dump ("mapEvents"): the window on screen and those waiting,
// and the nuke: its mode, the target markers by province, the selected and the last struck
// province, and whether the free strike is spent. For scripts that answer events and fire nukes.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class NukeSystem;

class MapEventsDump final : public Component {
public:
    static constexpr const char* c_section = "mapEvents";

    // Set in the scene.
    Ref<NukeSystem> _nuke;

private:
    void Start() override;
    void OnDestroy() override;
};
