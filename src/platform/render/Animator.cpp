#include "platform/render/Animator.h"

#include "platform/core/Engine.h"

double Animator::Now() const {
    return GetEngine().GetTime().time;
}

void Animator::SetTrigger(const std::string& name) {
    _triggers[name] = true;
    if (_fired.size() == c_firedTriggerCapacity) _fired.erase(_fired.begin());
    _fired.push_back({name, Now()});
}

void Animator::ResetTrigger(const std::string& name) {
    _triggers.erase(name);
}

bool Animator::IsTriggerSet(const std::string& name) const {
    return _triggers.count(name) > 0;
}

bool Animator::ConsumeTrigger(const std::string& name) {
    return _triggers.erase(name) > 0;
}

void Animator::SetInteger(const std::string& name, int value) {
    const auto it = _ints.find(name);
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
