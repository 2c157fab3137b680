/*
 * Stores an object's animation parameters along with the game times at which they changed. Setting
 * a trigger writes to two places: a set that stays until the trigger is consumed or reset, and a
 * history of firings that consuming does not touch. Readers work out how far a move has run from
 * the stored times, so nothing here advances per frame.
 */
#include "platform/render/Animator.h"

#include <algorithm>

#include "platform/core/Engine.h"

double Animator::Now() const {
    return GetEngine().GetTime().time;
}

void Animator::SetTrigger(const std::string& name) {
    // Setting a trigger that is still set adds no second entry, yet the firing below is recorded
    // again.
    if (!IsTriggerSet(name)) _triggers.push_back(name);
    // At 32 entries the oldest 16 go at once, so the newest 16 are always there for FiredTriggers.
    if (_fired.size() == 2 * c_firedTriggerCapacity)
        _fired.erase(_fired.begin(), _fired.begin() + c_firedTriggerCapacity);
    _fired.push_back({name, Now()});
}

std::span<const Animator::FiredTrigger> Animator::FiredTriggers() const {
    const size_t kept = std::min(_fired.size(), c_firedTriggerCapacity);
    return {_fired.data() + (_fired.size() - kept), kept};
}

void Animator::ResetTrigger(const std::string& name) {
    ConsumeTrigger(name);
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return std::ranges::find(_triggers, name) != _triggers.end();
}

bool Animator::ConsumeTrigger(const std::string& name) {
    return std::erase(_triggers, name) > 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    const auto it = _ints.find(name);
    // The time moves only when the value does, so setting the same integer every frame does not
    // restart its move.
    if (it == _ints.end())
        _ints.emplace(name, Integer{value, Now()});
    else if (it->second.value != value)
        it->second = {value, Now()};
}

int Animator::GetInteger(const std::string& name) const {
    const auto it = _ints.find(name);
    return it == _ints.end() ? 0 : it->second.value;
}

std::optional<double> Animator::IntegerChangeTime(const std::string& name) const {
    const auto it = _ints.find(name);
    if (it == _ints.end()) return std::nullopt;
    return it->second.since;
}

bool Animator::GetBool(const std::string& name) const {
    const auto it = _bools.find(name);
    return it != _bools.end() && it->second;
}

float Animator::GetFloat(const std::string& name) const {
    const auto it = _floats.find(name);
    return it == _floats.end() ? 0.f : it->second;
}

void Animator::Play(const std::string& state) {
    _state = state;
    _stateStart = Now();
}
