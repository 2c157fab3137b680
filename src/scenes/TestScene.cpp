#include "scenes/TestScene.h"

#include "platform/core/Engine.h"

namespace TestScene {
void Build(Engine&) {}
}  // namespace TestScene
