// Writes the region records that changed since they were last written: at the start and the end
// of every battle and after the other map changes that call it.
#pragma once

#include "platform/core/Component.h"

class SaveProvinceSystem final : public Component {
public:
    // Writes every dirty region record of the campaign controller's regions, in order.
    static void Save();

    void Start() override;
};
