// The money of one conquest: 10, plus 10 for each of the player's provinces and each income
// level on them, halved during a money crisis. A seam holding what the campaign pays out; its
// upgrade panel comes with the economy.
#pragma once

#include "platform/core/Component.h"

class IncomeUpgrade : public Component {
public:
    virtual float Value() const;
};
