/*
 * Builds a scene holding nothing but a tagged main camera, whose off-white background is the whole
 * page once it is rendered.
 */
#include "scenes/BalanceChartScene.h"

#include "platform/core/Engine.h"
#include "platform/render/Camera.h"

namespace BalanceChartScene {
namespace {
constexpr Color c_paper{0.97f, 0.97f, 0.95f, 1};
}

void Build(Engine& engine) {
    SceneObject& object = engine.GetScene().CreateObject("Main Camera");
    object.SetTag("MainCamera");
    object.AddComponent<Camera>().backgroundColor = c_paper;
}
}  // namespace BalanceChartScene
