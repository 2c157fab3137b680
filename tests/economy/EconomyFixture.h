// An engine whose clock the test sets, with the economy's components made on scene objects and
// an income of a chosen size.
#pragma once

#include <memory>
#include <string>

#include "economy/IncomeUpgrade.h"
#include "economy/Money.h"
#include "platform/core/EngineFixture.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"

// The money of one conquest, as the test sets it.
class FixedIncome final : public IncomeUpgrade {
public:
    float Value() const override { return value; }
    float value = 0;
};

class EconomyFixture : public EngineFixture {
protected:
    EconomyFixture() {
        auto clock = std::make_unique<FixedClock>(DateTime::FromLocal(2026, 3, 1, 12));
        _clock = clock.get();
        engine.SetClock(std::move(clock));
    }

    template <typename T>
    T& Make(const std::string& name = "Economy Object") {
        return scene().CreateObject(name).AddComponent<T>();
    }
    FixedIncome& Income(float value) {
        FixedIncome& income = Make<FixedIncome>("Income");
        income.value = value;
        return income;
    }

    void SetMoney(int amount) { Money::SetMoneyCount(amount); }
    int MoneyNow() { return Money::MoneyCount(); }
    void AdvanceHours(double hours) { _clock->Advance(hours * 3600); }
    void SetClock(DateTime now) { _clock->Set(now); }
    DateTime Now() const { return _clock->Now(); }

private:
    FixedClock* _clock = nullptr;
};
