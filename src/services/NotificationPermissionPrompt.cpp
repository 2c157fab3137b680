/*
 * Compares on each update whether the prompt should be up with whether its view is, so it follows
 * the centre and the consent panel without listening to either. Answer hides the view at once
 * rather than at the next update.
 */
#include "services/NotificationPermissionPrompt.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "services/GDRPSystem.h"

void NotificationPermissionPrompt::Update() {
    if (!_view) return;
    const bool show = ShouldShow();
    // Compares the view's own flag, so an inactive parent does not cause a switch on every update.
    if (_view->ActiveSelf() != show) _view->SetActive(show);
}

// A phone build has no stand-in centre: the phone asks on its own.
bool NotificationPermissionPrompt::ShouldShow() {
    const StandInNotifications* centre = GetEngine().GetServices().standInNotifications;
    return centre && centre->PermissionPending() && !(_consent && _consent->Showing());
}

void NotificationPermissionPrompt::Answer(bool allow) {
    if (StandInNotifications* centre = GetEngine().GetServices().standInNotifications)
        centre->AnswerPermission(allow);
    if (_view) _view->SetActive(false);
}
