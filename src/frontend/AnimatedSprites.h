// Lays the tween pose of each animated object over the sprites it draws, just before they are
// painted: the object's own sprites and its children's move, stretch, turn and flash around the
// object's centre. Only what is drawn changes; the scene, its physics and its hit tests never
// see it.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/AnimatorTweens.h"
#include "platform/render/RenderQueue.h"

class Engine;
class SceneObject;

class AnimatedSprites {
public:
    explicit AnimatedSprites(AnimatorTweens tweens) : _tweens(std::move(tweens)) {}

    void Apply(Engine& engine, std::vector<Drawable>& drawables);

private:
    struct Posed {
        TweenPose pose;
        Vector3 pivot;
        float angle = 0;  // the object's world rotation: the frame its pose is in
        float size = 0;   // half height of its largest sprite, world units
        std::vector<SpriteDrawable*> sprites;
    };

    // The animated objects of the scene that are off their rest this frame, by object.
    std::unordered_map<const SceneObject*, Posed> Poses(Engine& engine);
    float RestPhase(const Animator& animator);
    static void Gather(std::unordered_map<const SceneObject*, Posed>& posed,
                       std::vector<Drawable>& drawables);
    static void Place(const Posed& posed, SpriteDrawable& sprite);

    AnimatorTweens _tweens;
    // Each animator's rest phase, handed out when it is first drawn and kept while it lives.
    std::unordered_map<const Animator*, float> _phases;
    float _nextPhase = 0;
};
