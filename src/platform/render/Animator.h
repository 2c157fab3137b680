// The animation parameters of an object: triggers, integers, booleans and floats, and the state
// asked for by Play. The front end turns fired triggers and states into small tweens; the game
// only sets parameters.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Component.h"

class Animator final : public Component {
public:
    struct FiredTrigger {
        std::string name;
        double time;  // game time when it fired
    };
    // How many fired triggers are kept: enough for the front end to see every one of a frame.
    static constexpr size_t c_firedTriggerCapacity = 16;

    float speed = 1;
    // The controller whose moves the front end plays these parameters with, by its name in the
    // tween table; an animator without one is never drawn moving.
    std::string controller;

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    // Whether the trigger is set and not yet reset or consumed.
    bool IsTriggerSet(const std::string& name) const;
    // Clears a set trigger and says whether it was set (what a transition does when it uses it).
    bool ConsumeTrigger(const std::string& name);

    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;  // 0 when never set
    // Game time the integer last took a new value; none when never set.
    std::optional<double> IntegerChangeTime(const std::string& name) const;
    void SetBool(const std::string& name, bool value) { _bools[name] = value; }
    bool GetBool(const std::string& name) const;  // false when never set
    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    float GetFloat(const std::string& name) const;  // 0 when never set

    // Starts the named state from its beginning.
    void Play(const std::string& state);
    const std::string& CurrentState() const { return _state; }
    double StateStartTime() const { return _stateStart; }

    // The most recent triggers, oldest first, at most c_firedTriggerCapacity of them.
    std::span<const FiredTrigger> FiredTriggers() const;

private:
    double Now() const;

    // The triggers set: a handful at most, so a list beats a tree.
    std::vector<std::string> _triggers;
    struct Integer {
        int value;
        double since;
    };

    std::map<std::string, Integer> _ints;
    std::map<std::string, bool> _bools;
    std::map<std::string, float> _floats;
    // Up to twice the capacity, the oldest dropped a capacity at a time: a fight fires a trigger
    // on every unit that meets an enemy, and shifting the whole list each time showed in a battle.
    std::vector<FiredTrigger> _fired;
    std::string _state;
    double _stateStart = 0;
};
