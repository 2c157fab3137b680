// The upgrades of one province, power and income, bought on the selected province. Their levels
// (0..5) live in the province's region record, not under upgrade keys; a write marks the record
// for saving and announces the purchase.
#pragma once

#include "economy/AbstractUpgrade.h"
#include "platform/core/Event.h"
#include "worldmap/model/Province.h"

class ProvinceUpgrade : public AbstractUpgrade {
public:
    // The selected province, or none.
    ProvincePtr Target;
    Event<> OnUpgradeBuy;

    int Count() override;
    void SetCount(int count) override;
    int Cost() override;
    float Value() override;
    bool Condition() override;
    bool IsActive() override { return Target != nullptr; }

protected:
    virtual int Level(const Province& province) const = 0;
    virtual void SetLevel(Province& province, int level) const = 0;
};
