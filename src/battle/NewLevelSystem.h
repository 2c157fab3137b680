// Fires the once-per-level event when the world-map scene starts on a level it has not started
// on before. Level 0 never fires it.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class NewLevelSystem final : public Component {
public:
    static inline Event<> OnNewLevel;

    void Start() override;
};
