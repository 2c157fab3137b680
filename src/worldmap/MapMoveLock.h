// A diagnostic for the map's touch handling: logs the presses, releases and drag starts that
// reach its object.
#pragma once

#include "platform/core/Component.h"

class MapMoveLock final : public Component {
public:
    bool HandlesPointer() const override { return true; }
    void OnBeginDrag(const PointerEventData&) override;
    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
};
