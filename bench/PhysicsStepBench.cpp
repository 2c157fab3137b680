// One physics step of a crowded battle: moving trigger units in a field, with contacts reported
// to a component on every unit. Compare against the 16.6 ms frame of a 60 fps phone (a frame
// runs about one step). In the first all units share a layer that touches itself; in the second
// they belong to two sides on layers of their own that ignore themselves, as a battle's
// fractions fly, so only contacts between the sides count.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

class ContactCounter final : public Component {
public:
    int contacts = 0;
    void OnTriggerEnter2D(Collider2D&) override { ++contacts; }
};

// Units of radius 0.08 to 0.12 spread over a field of one unit of area each, moving at up to 2
// world units a second; they turn round every 100 steps so the crowd stays in the field.
void StepCrowd(benchmark::State& state, int sides) {
    Log::SetEcho(false);
    Engine engine;
    constexpr int kFirstLayer = 9;
    if (sides > 1)
        for (int layer = kFirstLayer; layer < kFirstLayer + sides; ++layer)
            engine.Physics().IgnoreLayerCollision(layer, layer);
    const int count = int(state.range(0));
    const float side = std::sqrt(float(count));
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(-side / 2, side / 2), speed(-2, 2),
        size(0.08f, 0.12f);
    std::vector<Rigidbody2D*> bodies;
    for (int i = 0; i < count; ++i) {
        SceneObject& unit = engine.GetScene().CreateObject("unit");
        unit.SetLayer(kFirstLayer + i % sides);
        unit.GetTransform().SetPosition({place(random), place(random)});
        auto& collider = unit.AddComponent<CircleCollider2D>();
        collider.radius = size(random);
        collider.isTrigger = true;
        auto& body = unit.AddComponent<Rigidbody2D>();
        body.velocity = {speed(random), speed(random)};
        unit.AddComponent<ContactCounter>();
        bodies.push_back(&body);
    }
    Physics2D& physics = engine.Physics();
    int step = 0;
    for (auto _ : state) {
        physics.Step(0.02f);
        if (++step % 100 == 0)
            for (Rigidbody2D* body : bodies) body->velocity = -body->velocity;
    }
    state.counters["contacts"] = double(physics.ContactCount());
    state.SetLabel("one step a frame: aim 16.6 ms");
}

void BM_PhysicsStep(benchmark::State& state) {
    StepCrowd(state, 1);
}

void BM_PhysicsStepTwoSides(benchmark::State& state) {
    StepCrowd(state, 2);
}

}  // namespace

BENCHMARK(BM_PhysicsStep)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepTwoSides)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
