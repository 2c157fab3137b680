// Something the player buys level by level: its level, the price and value of the next one, the
// text its button shows, whether it may be bought now, and what a purchase does.
#pragma once

#include <string>

class IUpgrade {
public:
    virtual ~IUpgrade() = default;
    virtual int Count() = 0;
    virtual void SetCount(int count) = 0;
    virtual int Cost() = 0;
    virtual float Value() = 0;
    virtual bool Condition() = 0;
    virtual std::string UpgradeText() = 0;
    virtual void OnUpgrade() = 0;
};
