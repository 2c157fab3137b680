// Makes a drag that starts on a button, or the wheel turned over it, press the button as a tap
// does: a full-screen control such as the map's "Tap to play" takes the player's first gesture,
// whatever it is, so the map does not ignore a drag or a zoom for want of a tap.
#pragma once

#include "platform/core/Component.h"

class PressOnDrag final : public Component {
public:
    bool HandlesPointer() const override { return true; }
    void OnBeginDrag(const PointerEventData&) override;
    void OnScroll(const PointerEventData&) override;

private:
    void Press();
};
