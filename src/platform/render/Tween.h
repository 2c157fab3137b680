// One small move of an animated object, standing in for a hand-made clip: a shape with its
// designer sizes, evaluated at a time since the move started. Every shape starts and ends at
// rest, so a move that restarts or gives way to another never jumps. Pure: no scene, no clock.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/render/TweenPose.h"

struct Tween {
    enum class Shape {
        Breathe,  // swells and settles: stretch `scale` at the middle of the cycle
        Sway,     // leans one way then the other: `angle` and `shift` a quarter in
        Lunge,    // squashes down, then stretches up and springs `lift` towards its target
        Shake,    // jolts sideways `frequency` times a second and flashes, dying away
        Wobble,   // rocks by `angle` and squashes by `scale`, `frequency` times a second
        Hop,      // jumps `lift` high, stretched on the way up and squashed on the way down
    };

    Shape shape = Shape::Breathe;
    float duration = 1;   // seconds: the whole move, or one cycle of a looping one
    bool loop = false;    // repeats for as long as its parameter asks
    float scale = 0;      // stretch at the peak, a share of the rest size
    float lift = 0;       // rise at the peak, object sizes
    float shift = 0;      // sideways move at the peak, object sizes
    float angle = 0;      // lean at the peak, degrees
    float frequency = 0;  // jolts or rocks a second
    float flash = 0;      // flash at the peak, 0 … 1
    Color flashColor = Color::White();

    // The pose `elapsed` seconds after the start; rest before it and, unless looping, after the
    // end.
    TweenPose At(double elapsed) const;
    bool Running(double elapsed) const { return elapsed >= 0 && (loop || elapsed < duration); }

private:
    TweenPose Shaped(float progress, float seconds) const;
};

// {"Shape": "Hop", "Duration": 0.5, "Loop": true, "Lift": 0.3, ...}: Shape and Duration are
// needed, the sizes default to 0, FlashColor to white.
void from_json(const nlohmann::json& json, Tween& tween);
