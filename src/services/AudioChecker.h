// Put beside a music player: it stays silent from its start when the player switched music off
// (the preference "Music" is 1).
#pragma once

#include "platform/core/Component.h"

class AudioChecker final : public Component {
public:
    static constexpr const char* c_musicKey = "Music";
    static constexpr int c_musicOff = 1;

private:
    void Awake() override;
};
