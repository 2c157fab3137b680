/*
 * Writes the version label, and keeps a text it had to look up in the caller's own reference.
 */
#include "shell/VersionDisplayer.h"

#include "platform/core/Engine.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"

void VersionDisplayer::Show(Component& owner, Ref<Text>& text) {
    if (!text) text = owner.GetComponent<Text>();
    if (text) text->SetText("v" + owner.GetEngine().GetServices().device->ApplicationVersion());
}
