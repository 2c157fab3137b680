// Writes the region records that changed since they were last written: at the start and the end
// of every battle, after the other map changes that call it, and when the game quits.
#pragma once

#include "platform/core/Component.h"

class SaveProvinceSystem final : public Component {
public:
    // Writes every dirty region record of the campaign controller's regions, in order, in one
    // write of the save file.
    static void Save();

    void Start() override;
    void OnApplicationQuit() override;
};
