/*
 * Deactivates the observed object on enable unless the device service reports a debug build;
 * nothing here activates it.
 */
#include "shell/ShowOnlyInDebugMode.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"

void ShowOnlyInDebugMode::OnEnable() {
    if (_observedGO && !GetEngine().GetServices().device->IsDebugBuild())
        _observedGO->SetActive(false);
}
