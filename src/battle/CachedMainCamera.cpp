/*
 * Serves the kept camera; a null result makes the next call search again.
 */
#include "battle/CachedMainCamera.h"

#include "platform/render/Camera.h"

Camera* CachedMainCamera::Get(Engine& engine) {
    if (!_camera || !_camera->IsActiveAndEnabled()) _camera = Camera::Main(engine);
    return _camera.Get();
}
