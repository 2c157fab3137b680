// The window offering the passive income: always willing to show and to open.
#pragma once

#include "services/PopUp.h"

class PassiveIncomePopUp final : public PopUp {
public:
    bool ConditionToShow() override { return true; }
    bool TryOpen() override { return true; }
};
