// The pop-up of the pack window: always willing, it puts the next offered pack on screen.
#pragma once

#include "events/PopUp.h"

class GenericPackOpenPopUp final : public PopUp {
public:
    bool ConditionToShow() override { return true; }
    bool TryOpen() override;
};
