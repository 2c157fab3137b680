// The tap handling shared by every tappable object of the world map: a quick press acts on
// release, any press acts on the click, and nothing acts while the map is not ready for input.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "worldmap/model/IRegionObject.h"

class RegionBase : public Component, public IRegionObject {
public:
    // The longest press, in seconds, that still counts as a tap on release.
    static constexpr float c_defaultDelay = 0.2f;

    // Set by the region's initialisation when this object is the region's NodeBase.
    Ref<Region> NodeRegion;
    float delay = c_defaultDelay;
    // Game time of the last accepted pointer-down.
    double clickTime = 0;

    // The map takes taps only in the Region state, while no camera move runs and while the
    // map is not being dragged.
    static bool ClickCheck();

    // Ties this object to the region it stands for.
    void SetRegion(Region& region) override;

    // What a tap does.
    virtual void Check() {}

    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnPointerClick(const PointerEventData& data) override;
};
