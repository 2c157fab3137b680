// The tween table: for each animation controller, by name, the moves its parameters start. A
// trigger's move runs from its latest firing (firing again restarts it), an integer's move from
// the time it took that value, a state's move from the state's start, and the controller's rest
// move loops all the while underneath. What the parameters mean is the table's business alone.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/render/Tween.h"

class Animator;

class AnimatorTweens {
public:
    struct Controller {
        std::optional<Tween> rest;
        std::map<std::string, Tween> triggers;
        std::map<std::string, std::map<int, Tween>> integers;
        std::map<std::string, Tween> states;
    };

    // Resources' "Data/animation". When it does not read, the error is logged and nothing moves.
    static AnimatorTweens Load();
    // {"Controllers": {NAME: {"Rest": TWEEN, "Triggers": {NAME: TWEEN}, "Integers": {NAME:
    // {"VALUE": TWEEN}}, "States": {NAME: TWEEN}}}}, every part optional.
    static AnimatorTweens FromJson(const nlohmann::json& json);

    const Controller* Find(const std::string& controller) const;
    // The animator's object at game time `now`. `restPhase` (0 … 1) is how far into its cycle
    // the rest move starts, so objects side by side do not breathe in step.
    TweenPose PoseOf(const Animator& animator, double now, float restPhase) const;

private:
    std::map<std::string, Controller> _controllers;
};
