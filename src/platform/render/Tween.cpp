/*
 * Turns elapsed time into a pose. At folds the time into one cycle and passes Shaped both the
 * fraction of the cycle and the seconds within it. Shaped runs these through the small curve
 * helpers and multiplies the results by the tween's sizes. The JSON reader fills in those sizes
 * and rejects unknown shape names.
 */
#include "platform/render/Tween.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/core/GameError.h"

namespace {
// A lunge spends this share of its time winding up before it springs.
constexpr float c_windUp = 0.3f;
// A shake or wobble reaches its full size within this share of its time.
constexpr float c_rise = 0.1f;

// 0 at both ends, 1 in the middle, flat at the ends.
float Bump(float v) {
    // Squaring the sine is what flattens it at the ends; v = 0.25 gives 0.5.
    const float s = std::sin(Mathf::Pi * std::clamp(v, 0.f, 1.f));
    return s * s;
}

// Takes whole turns, not radians: 0.25 gives 1, 0.5 gives 0 and 0.75 gives -1.
float Wave(float cycles) {
    return std::sin(2 * Mathf::Pi * cycles);
}

// Stretched by k along the object's up, the sides giving half as much.
Vector2 Stretch(float k) {
    // k = 0.2 gives 0.9 wide and 1.2 tall; a negative k squashes and widens instead.
    return {1 - k / 2, 1 + k};
}

// Full size after the rise, fading out to nothing at the end.
float Swell(float progress) {
    // The smallest term wins: progress 0.05 gives 0.5, the middle gives 1 and 0.95 gives 0.5
    // again.
    return std::min({1.f, progress / c_rise, (1 - progress) / c_rise});
}

Tween::Shape ShapeNamed(const std::string& name) {
    // A new shape needs its name here as well as a case in Shaped; the match is case-sensitive.
    static const std::pair<const char*, Tween::Shape> shapes[] = {
        {"Breathe", Tween::Shape::Breathe}, {"Sway", Tween::Shape::Sway},
        {"Lunge", Tween::Shape::Lunge},     {"Shake", Tween::Shape::Shake},
        {"Wobble", Tween::Shape::Wobble},   {"Hop", Tween::Shape::Hop}};
    for (const auto& [n, shape] : shapes)
        if (name == n) return shape;
    throw GameError("unknown tween shape \"" + name + "\"");
}
}  // namespace

TweenPose Tween::At(double elapsed) const {
    // A looping tween counts as running even with zero duration, so the duration is tested
    // separately before dividing by it.
    if (!Running(elapsed) || duration <= 0) return {};
    // With duration 0.5, elapsed 1.2 is 2.4 cycles: progress 0.4 and 0.2 seconds into the current
    // cycle. The division stays in double so long loops keep their precision.
    const double cycles = elapsed / double(duration);
    const float progress = float(cycles - std::floor(cycles));
    return Shaped(progress, float(elapsed - std::floor(cycles) * double(duration)));
}

TweenPose Tween::Shaped(float progress, float seconds) const {
    TweenPose pose;
    switch (shape) {
        case Shape::Breathe: {
            const float b = Bump(progress);
            // Both axes grow here, unlike Stretch: scale 0.2 peaks at 1.1 by 1.2.
            pose.scale = {1 + scale * b / 2, 1 + scale * b};
            break;
        }
        case Shape::Sway: {
            const float w = Wave(progress);
            pose.angle = angle * w;
            pose.offset.x = shift * w;
            break;
        }
        case Shape::Lunge: {
            // The wind-up peaks at progress 0.15 and the spring at 0.65. Both are 0 where they
            // meet at 0.3, so the change from squash to stretch has no jump.
            const float wind = progress < c_windUp ? Bump(progress / c_windUp) : 0.f;
            const float spring =
                progress < c_windUp ? 0.f : Bump((progress - c_windUp) / (1 - c_windUp));
            pose.scale = Stretch(scale * (spring - wind));
            pose.offset.y = lift * spring;
            break;
        }
        case Shape::Shake: {
            // A linear rise times a squared decay: the fade peaks at 0.81 at progress 0.1 and is
            // down to 0.25 halfway.
            const float fade = std::min(1.f, progress / c_rise) * (1 - progress) * (1 - progress);
            pose.offset.x = shift * fade * Wave(frequency * seconds);
            // The squash follows the fade alone, so it does not oscillate with the sideways jolts.
            pose.scale = Stretch(-scale * fade);
            pose.flash = flash * fade;
            pose.flashColor = flashColor;
            break;
        }
        case Shape::Wobble: {
            // Lean and stretch share one wave, so the object stretches on one side of the rock and
            // squashes on the other.
            const float w = Swell(progress) * Wave(frequency * seconds);
            pose.angle = angle * w;
            pose.scale = Stretch(scale * w);
            break;
        }
        case Shape::Hop: {
            const float w = Wave(progress);
            // A parabola that reaches lift at progress 0.5 and 0.75 of it at 0.25; the stretch
            // below passes through 0 at the top.
            pose.offset.y = lift * 4 * progress * (1 - progress);
            pose.scale = Stretch(scale * w);
            break;
        }
    }
    return pose;
}

void from_json(const nlohmann::json& json, Tween& tween) {
    // A missing Shape or Duration makes at throw, while value falls back to its default.
    tween.shape = ShapeNamed(json.at("Shape").get<std::string>());
    tween.duration = json.at("Duration").get<float>();
    tween.loop = json.value("Loop", false);
    tween.scale = json.value("Scale", 0.f);
    tween.lift = json.value("Lift", 0.f);
    tween.shift = json.value("Shift", 0.f);
    tween.angle = json.value("Angle", 0.f);
    tween.frequency = json.value("Frequency", 0.f);
    tween.flash = json.value("Flash", 0.f);
    // The array needs at least four numbers, or at throws; without the key the tween keeps the
    // colour it already had.
    if (const auto it = json.find("FlashColor"); it != json.end())
        tween.flashColor = {it->at(0).get<float>(), it->at(1).get<float>(), it->at(2).get<float>(),
                            it->at(3).get<float>()};
}
