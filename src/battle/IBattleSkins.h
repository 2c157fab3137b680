// What dresses the battle's nodes in their fractions' skins when a battle starts; the battle names
// no skin class: the scene gives it the skin system.
#pragma once

class IBattleSkins {
public:
    virtual ~IBattleSkins() = default;

    virtual void StartSystem() = 0;
};
