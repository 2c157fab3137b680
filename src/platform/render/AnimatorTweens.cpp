/*
 * Reads tweens from JSON into a table keyed by controller name, and sums those that an Animator's
 * parameters call for into one pose. Load fetches the JSON, FromJson builds the controllers, and
 * PoseOf looks one up and adds its rest, trigger, integer and state moves in turn. Each move's
 * elapsed time is worked out afresh from the animator's stored times, so no progress is kept here
 * and `now` must come from the same clock as those times.
 */
#include "platform/render/AnimatorTweens.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/Log.h"
#include "platform/render/Animator.h"

namespace {
using Controller = AnimatorTweens::Controller;

// A missing key gives an empty value, while a key of the wrong type throws and ends up in Load's
// catch.
template <typename T>
T Part(const nlohmann::json& json, const char* key) {
    const auto it = json.find(key);
    return it == json.end() ? T{} : it->template get<T>();
}

// JSON keys are strings, so "2" becomes 2 here; a key that does not start with a number makes stoi
// throw, which fails the whole table.
std::map<int, Tween> ByValue(const nlohmann::json& json) {
    std::map<int, Tween> out;
    for (const auto& [value, tween] : json.items())
        out.emplace(std::stoi(value), tween.get<Tween>());
    return out;
}

Controller ControllerFrom(const nlohmann::json& json) {
    Controller c;
    if (const auto it = json.find("Rest"); it != json.end()) c.rest = it->get<Tween>();
    c.triggers = Part<std::map<std::string, Tween>>(json, "Triggers");
    c.states = Part<std::map<std::string, Tween>>(json, "States");
    if (const auto it = json.find("Integers"); it != json.end())
        for (const auto& [name, values] : it->items()) c.integers.emplace(name, ByValue(values));
    return c;
}

// The latest firing of the trigger among those the animator still keeps.
std::optional<double> LastFired(const Animator& animator, const std::string& trigger) {
    // The span looks into the animator's own list, so it must not be held across a SetTrigger.
    const auto& fired = animator.FiredTriggers();
    for (auto it = fired.rbegin(); it != fired.rend(); ++it)
        if (it->name == trigger) return it->time;
    return std::nullopt;
}

// Triggers are looked up in the firing history, not among those set, so a move plays on after its
// trigger is consumed.
void AddTriggers(const Controller& c, const Animator& animator, double now, TweenPose& pose) {
    for (const auto& [name, tween] : c.triggers)
        if (const auto fired = LastFired(animator, name))
            pose += tween.At((now - *fired) * animator.speed);
}

void AddIntegers(const Controller& c, const Animator& animator, double now, TweenPose& pose) {
    for (const auto& [name, values] : c.integers) {
        const auto since = animator.IntegerChangeTime(name);
        // GetInteger gives 0 for an integer never set, which could match a tween for 0; the test
        // of `since` below keeps that tween from starting.
        const auto tween = values.find(animator.GetInteger(name));
        if (since && tween != values.end())
            pose += tween->second.At((now - *since) * animator.speed);
    }
}

void AddState(const Controller& c, const Animator& animator, double now, TweenPose& pose) {
    const auto tween = c.states.find(animator.CurrentState());
    if (tween != c.states.end())
        pose += tween->second.At((now - animator.StateStartTime()) * animator.speed);
}
}  // namespace

AnimatorTweens AnimatorTweens::Load() {
    try {
        // A missing "Controllers" key throws in FromJson too, so it is logged here and leaves an
        // empty table, with which PoseOf returns the default pose.
        return FromJson(Resources::Load("Data/animation"));
    } catch (const std::exception& e) {
        Log::Error(std::string("The animation tweens do not read, nothing moves: ") + e.what());
        return {};
    }
}

AnimatorTweens AnimatorTweens::FromJson(const nlohmann::json& json) {
    AnimatorTweens out;
    for (const auto& [name, controller] : json.at("Controllers").items())
        out._controllers.emplace(name, ControllerFrom(controller));
    return out;
}

const AnimatorTweens::Controller* AnimatorTweens::Find(const std::string& controller) const {
    const auto it = _controllers.find(controller);
    return it == _controllers.end() ? nullptr : &it->second;
}

TweenPose AnimatorTweens::PoseOf(const Animator& animator, double now, float restPhase) const {
    TweenPose pose;
    const Controller* c = Find(animator.controller);
    if (!c) return pose;
    // The phase is a share of the cycle: with a duration of 2 and a phase of 0.25 the move starts
    // 0.5 in, whatever the speed.
    if (c->rest) pose += c->rest->At(now * animator.speed + restPhase * c->rest->duration);
    AddTriggers(*c, animator, now, pose);
    AddIntegers(*c, animator, now, pose);
    AddState(*c, animator, now, pose);
    return pose;
}
