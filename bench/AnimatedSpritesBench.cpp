// The balls' moves as the front end lays them over a frame's drawables, with a given number of
// animated balls (a body, a hat, two face parts each) among as many still sprites, every ball
// breathing and a third of them shaking from a hit: the per-frame cost of animation, to set
// against the 16.6 ms budget of a 60 fps frame.
#include <benchmark/benchmark.h>

#if BF_HAVE_FRONTEND
#include <nlohmann/json.hpp>

#include "app/BuildInfo.h"
#include "frontend/AnimatedSprites.h"
#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/render/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr int c_partsPerBall = 3;
constexpr int c_hitEvery = 3;

const SpritePtr c_square =
    Sprite::MakePolygon("square", {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, {0, 1, 2, 0, 2, 3});

void AddSprite(Scene& scene, SceneObject* parent, float x) {
    SceneObject& object = scene.CreateObject("Sprite", parent);
    object.GetTransform().SetLocalPosition({x, 0, 0});
    object.AddComponent<SpriteRenderer>().sprite = c_square;
}

void MakeBall(Scene& scene, int i) {
    SceneObject& ball = scene.CreateObject("Ball");
    ball.GetTransform().SetPosition({float(i % 20), float(i / 20), 0});
    Animator& animator = ball.AddComponent<Animator>();
    animator.controller = "Ball";
    if (i % c_hitEvery == 0) animator.SetTrigger("Hit");
    AddSprite(scene, &ball, 0);
    SceneObject& skin = scene.CreateObject("Skin", &ball);
    for (int part = 0; part < c_partsPerBall; ++part) AddSprite(scene, &skin, 0.1f * float(part));
    AddSprite(scene, nullptr, float(i));  // a province or a marker that does not move
}

void BM_AnimateFrame(benchmark::State& state) {
    Resources::SetRoot(BuildInfo::DefaultAssetsDir());
    Engine engine;
    for (int i = 0; i < state.range(0); ++i) MakeBall(engine.GetScene(), i);
    engine.Run(1);
    AnimatedSprites sprites(AnimatorTweens::Load());
    // The same drawables posed again and again: they drift, but the work is a frame's.
    std::vector<Drawable> drawables = RenderQueue::Collect(engine);
    for (auto _ : state) {
        sprites.Apply(engine, drawables);
        benchmark::DoNotOptimize(drawables.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetLabel("aim: within the 16.6 ms frame");
}
BENCHMARK(BM_AnimateFrame)->Arg(10)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);
}  // namespace
#endif
