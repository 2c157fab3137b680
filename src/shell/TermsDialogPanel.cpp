/*
 * Copies the publisher's dialog state onto the window by polling it at the start and on every
 * update. Accepting only informs the publisher; the window follows at a later poll, once the
 * publisher stops asking.
 */
#include "shell/TermsDialogPanel.h"

#include "platform/core/Engine.h"
#include "platform/services/Services.h"

void TermsDialogPanel::Accept() {
    GetEngine().GetServices().publisher->AcceptTerms();
}

void TermsDialogPanel::Refresh() {
    const bool asking = GetEngine().GetServices().publisher->IsTermsDialogShowing();
    if (_window && _window->ActiveSelf() != asking) _window->SetActive(asking);
}
