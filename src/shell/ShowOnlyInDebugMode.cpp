#include "shell/ShowOnlyInDebugMode.h"

#include "platform/core/SceneObject.h"

void ShowOnlyInDebugMode::OnEnable() {
    if (_observedGO) _observedGO->SetActive(false);
}
