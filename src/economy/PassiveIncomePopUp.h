// The window offering the passive income: always willing to show and to open.
#pragma once

#include "events/PopUp.h"

class PassiveIncomePopUp final : public PopUp {
public:
    bool ConditionToShow() override { return true; }
    bool TryOpen() override { return true; }
};
