/*
 * Ties the click of the Button on the same object to Open; without a Button nothing is hooked up,
 * though Open can still be called directly.
 */
#include "services/LinkButton.h"

#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"

void LinkButton::Start() {
    if (Button* button = GetComponent<Button>()) button->onClick.AddListener([this] { Open(); });
}

bool LinkButton::Open() {
    return GetEngine().GetServices().device->OpenAddress(_url);
}
