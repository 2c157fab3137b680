/*
 * The load is started by the SDK's initialised event, whatever consent state the event carries.
 */
#include "shell/LoadAfterAdSdk.h"

#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "shell/FancyLoad.h"

void LoadAfterAdSdk::Start() {
    _subscriptions.Listen(GetEngine().GetServices().ads->OnInitialized, [this](ConsentDialogState) {
        FancyLoad::LoadScene(GetEngine(), _sceneToLoad);
    });
}
