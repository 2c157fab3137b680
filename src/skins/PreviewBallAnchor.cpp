/*
 * Places the object through the main camera's viewport and sizes it from the camera's view height.
 */
#include "skins/PreviewBallAnchor.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"

void PreviewBallAnchor::Follow() {
    const Camera* camera = Camera::Main(GetEngine());
    if (!camera) return;
    const Vector3 at = camera->ViewportToWorldPoint({viewportPoint.x, viewportPoint.y, 0});
    Transform& transform = GetTransform();
    // Only x and y follow the camera; the object keeps its own depth.
    transform.SetPosition({at.x, at.y, transform.Position().z});
    // The orthographic size is half the view's height: size 5 and a share of 0.1 give 0.1 * 2 * 5
    // = 1.
    const float scale = heightShare * 2 * camera->orthographicSize;
    transform.SetLocalScale({scale, scale, scale});
}
