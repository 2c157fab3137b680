#include "worldmap/CameraToRegion.h"

#include <algorithm>

#include "battle/RegionHelper.h"
#include "platform/core/Engine.h"
#include "platform/render/Camera.h"
#include "worldmap/Region.h"

namespace {
// How much taller than the area the view is, so the nodes at its edges stay on screen.
constexpr float c_heightMargin = 1.33f;
constexpr float c_cameraDepth = 10;
}  // namespace

void CameraToRegion::Init(Region& region) {
    Camera* camera = GetComponent<Camera>();
    if (!camera) return;
    const Vector3 size = RegionHelper::GetRegionSize(region);
    camera->orthographicSize =
        std::max(size.x, GetEngine().GetScreen().Aspect() * size.y * c_heightMargin);
    GetTransform().SetPosition(region.Position - Vector3{0, 0, c_cameraDepth});
}
