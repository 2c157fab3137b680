/*
 * Applies tween poses to the drawables alone, leaving the scene's transforms as they are. Apply
 * first works out the pose of each animator that has a tween, then assigns sprites to the posed
 * objects, then moves, stretches, turns and tints each sprite around its object's position. The
 * only state kept between calls is the rest phases, so an animator keeps its rhythm from one call
 * to the next.
 */
#include "frontend/AnimatedSprites.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {
// Rest phases step by the golden ratio, so however many balls there are, no two breathe alike.
constexpr float c_phaseStep = 0.618034f;

// Turns counterclockwise for positive degrees: (1, 0) turned by 90 becomes (0, 1).
Vector2 Rotate(Vector2 p, float degrees) {
    const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// The absolute value keeps the height positive for a sprite mirrored by a negative scale.
float HalfHeight(const SpriteDrawable& sprite) {
    return sprite.sprite->Bounds().height / 2 * std::abs(sprite.scale.y);
}
}  // namespace

void AnimatedSprites::Apply(Engine& engine, std::vector<Drawable>& drawables) {
    std::unordered_map<const SceneObject*, Posed> posed = Poses(engine);
    if (posed.empty()) return;
    Gather(posed, drawables);
    for (auto& [object, p] : posed) {
        // The size is the largest half height in the group and must be complete before the first
        // Place, which changes the scales it is measured from.
        for (const SpriteDrawable* sprite : p.sprites)
            p.size = std::max(p.size, HalfHeight(*sprite));
        for (SpriteDrawable* sprite : p.sprites) Place(p, *sprite);
    }
}

std::unordered_map<const SceneObject*, AnimatedSprites::Posed> AnimatedSprites::Poses(
    Engine& engine) {
    const double now = engine.GetTime().time;
    std::unordered_map<const Animator*, float> phases;
    std::unordered_map<const SceneObject*, Posed> out;
    for (const Animator* animator : engine.GetScene().FindObjectsOfType<Animator>()) {
        if (!_tweens.Find(animator->controller)) continue;
        // The phase is recorded even if the pose turns out to be at rest, so it survives the swap
        // below; animators not met in this pass drop out of the map.
        const float phase = phases[animator] = RestPhase(*animator);
        const TweenPose pose = _tweens.PoseOf(*animator, now, phase);
        // An object at rest gets no entry, so its sprites can still follow an animated object
        // higher up.
        if (pose.AtRest()) continue;
        const Transform& transform = animator->GetTransform();
        out[&animator->GetObject()] = {pose, transform.Position(), transform.Angle(), 0, {}};
    }
    _phases.swap(phases);
    return out;
}

// A known animator keeps its phase; a new one takes the next, which wraps below 1: after 0.5 comes
// 0.118.
float AnimatedSprites::RestPhase(const Animator& animator) {
    if (const auto it = _phases.find(&animator); it != _phases.end()) return it->second;
    const float phase = _nextPhase;
    _nextPhase = std::fmod(_nextPhase + c_phaseStep, 1.f);
    return phase;
}

// Each sprite goes with the nearest animated object above it (itself included).
void AnimatedSprites::Gather(std::unordered_map<const SceneObject*, Posed>& posed,
                             std::vector<Drawable>& drawables) {
    for (Drawable& drawable : drawables) {
        auto* sprite = std::get_if<SpriteDrawable>(&drawable.item);
        if (!sprite) continue;
        for (const SceneObject* o = &sprite->renderer->GetObject(); o; o = o->Parent()) {
            if (const auto it = posed.find(o); it != posed.end()) {
                // These pointers lead into the drawables vector, so it must not grow or be
                // reordered until Place has run.
                it->second.sprites.push_back(sprite);
                break;
            }
        }
    }
}

// The sprite's place, stretch and turn seen from the object's centre in the object's frame,
// then put back into the world.
void AnimatedSprites::Place(const Posed& posed, SpriteDrawable& sprite) {
    const TweenPose& pose = posed.pose;
    // With the object at the origin turned by 90, a sprite at (0, 2) is (2, 0) in its frame; a
    // pose that only stretches x by 1.5 makes that (3, 0), which returns to the world as (0, 3).
    // The pose's offset counts in units of the group's size, so 0.5 with size 2 moves the sprite
    // by 1.
    const Vector2 local = Rotate((sprite.position - posed.pivot).XY(), -posed.angle);
    const Vector2 moved = Rotate({local.x * pose.scale.x, local.y * pose.scale.y}, pose.angle) +
                          pose.offset * posed.size;
    const Vector2 world = Rotate(moved, posed.angle);
    sprite.position = {posed.pivot.x + world.x, posed.pivot.y + world.y, sprite.position.z};
    sprite.scale = {sprite.scale.x * pose.scale.x, sprite.scale.y * pose.scale.y};
    sprite.angle += pose.angle;
    sprite.color = pose.Tint(sprite.color);
}
