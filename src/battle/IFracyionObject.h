// Anything of the battle that belongs to a battle fraction (0 the player, 1 and above an AI
// country, 999 the battle's vikings, -1 nobody).
#pragma once

class IFracyionObject {
public:
    virtual ~IFracyionObject() = default;
    virtual int Fraction() const = 0;
    virtual void SetFraction(int fraction) = 0;
};
