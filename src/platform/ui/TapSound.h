// The interface's tap: every press of a button of the scene plays `clip` once on the audio
// source beside it, whichever window the button sits in. One per scene, made by its builder;
// without one, or with no clip, buttons press silently.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"

class Engine;

class TapSound final : public Component {
public:
    std::string clip;

    // The tap of the engine's scene, heard once for one press.
    static void Play(const Engine& engine);

    ~TapSound() override;

private:
    void Awake() override;
    void OnDestroy() override;

    static inline std::vector<TapSound*> s_taps;
};
