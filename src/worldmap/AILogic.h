// How one fraction plays its move of the world AI turn. The AI countries share the simple logic;
// a fraction with rules of its own (the zombies) is given another logic by the turn's overrides.
#pragma once

#include "platform/core/Component.h"
#include "worldmap/model/Fraction.h"

class AILogic : public Component {
public:
    // Plays one move for `fraction`, whose id is `fracId`.
    virtual void Turn(Fraction& fraction, int fracId) = 0;
};
