/*
 * Shows the consent panel at Awake and again when the ad SDK reports its state, both times only
 * while no acceptance is saved. Accept saves the answer, which keeps later checks from reopening
 * the panel.
 */
#include "services/GDRPSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/store/SaveStore.h"

void GDRPSystem::Awake() {
    ShowUnlessAccepted();
    _onInitialized =
        GetEngine().GetServices().ads->OnInitialized.AddListener([this](ConsentDialogState state) {
            if (state != ConsentDialogState::DoesNotApply) ShowUnlessAccepted();
        });
}

// The ad SDK outlives every scene: its listener goes with the panel.
void GDRPSystem::OnDestroy() {
    GetEngine().GetServices().ads->OnInitialized.RemoveListener(_onInitialized);
}

void GDRPSystem::Accept() {
    // Sets the time scale to 1 whatever it was before.
    GetEngine().GetTime().timeScale = 1;
    GetEngine().Saves().SaveBool(c_acceptedKey, true);
    if (_panel) _panel->SetActive(false);
    GetEngine().GetServices().ads->SetHasUserConsent(true);
}

bool GDRPSystem::Accepted() {
    return GetEngine().Saves().LoadBool(c_acceptedKey, false);
}

// A panel under an inactive parent counts as not showing, so it does not hold back the
// notification prompt.
bool GDRPSystem::Showing() const {
    return _panel && _panel->ActiveInHierarchy();
}

void GDRPSystem::ShowUnlessAccepted() {
    if (_panel && !Accepted()) _panel->SetActive(true);
}
