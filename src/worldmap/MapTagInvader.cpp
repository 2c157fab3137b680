/*
 * Switches off its whole object when the place comes into view, not just the visible part, so its
 * own updates cannot show it again.
 */
#include "worldmap/MapTagInvader.h"

#include "platform/core/SceneObject.h"

void MapTagInvader::OnCloseDistance() {
    GetObject().SetActive(false);
}

void MapTagInvader::OnFarDistance() {
    if (_displayObject && !_displayObject->ActiveSelf()) _displayObject->SetActive(true);
}
