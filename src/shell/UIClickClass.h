// Turns a click on any interface element into a callback, for elements that are not buttons.
#pragma once

#include <functional>

#include "platform/core/Component.h"

class UIClickClass final : public Component {
public:
    std::function<void()> ClickAction;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEventData&) override;
};
