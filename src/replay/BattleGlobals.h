// The battle's global single instances and static values, kept aside for a battle played in an
// engine of its own (watched again on the end screen). That battle's frames run with its own set
// in force, so the campaign's battle controller, camera, world, windows and balance never see it,
// and it never reaches them: its win asks the player for no rating and its start raises no map
// event. The skin catalogue and the territory colours are read-only for a battle and shared.
#pragma once

#include <memory>

class BattleGlobals {
public:
    // The values a process starts with: no instances, the static values at their defaults.
    BattleGlobals();
    ~BattleGlobals();
    BattleGlobals(const BattleGlobals&) = delete;
    BattleGlobals& operator=(const BattleGlobals&) = delete;

    // Puts the set in force for the scope and keeps the one it replaced; as the scope ends the
    // set comes back here, as the battle left it, and the replaced one goes back in force.
    class InForce {
    public:
        explicit InForce(BattleGlobals& globals) : _globals(globals) { _globals.Swap(); }
        ~InForce() { _globals.Swap(); }
        InForce(const InForce&) = delete;
        InForce& operator=(const InForce&) = delete;

    private:
        BattleGlobals& _globals;
    };

private:
    void Swap();

    struct Values;
    std::unique_ptr<Values> _values;
};
