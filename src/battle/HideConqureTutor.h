// Hides the map's conquest tutorial when the battle starts.
#pragma once

#include "battle/IGameManagerComp.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace Tamber::Balance {

class HideConqureTutor final : public Component, public IGameManagerComp {
public:
    Ref<SceneObject> _cTutor;  // set in the scene

    void Init(GameManager&) override {}
    void StartStage() override {
        if (_cTutor) _cTutor->SetActive(false);
    }
};

}  // namespace Tamber::Balance
