// Writes the region records that changed since they were last written: at the start and the end
// of every battle, after the other map changes that call it, and when the game quits.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class SaveProvinceSystem final : public Component {
public:
    // Set in the scene: the battle's start, heard from this system's own start on.
    Event<>* BattleStart = nullptr;

    // Writes every dirty region record of the live world's regions, in order, in one write of
    // the save file.
    static void Save();

    void Start() override;
    void OnApplicationQuit() override;
};
