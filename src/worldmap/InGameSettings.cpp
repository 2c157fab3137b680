/*
 * Disables the main camera's AudioSource once, at start, when the stored music value is 1; a
 * missing camera or source is simply passed over.
 */
#include "worldmap/InGameSettings.h"

#include "platform/core/Engine.h"
#include "platform/render/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/store/PreferenceStore.h"
#include "shell/MenuUI.h"

namespace {
constexpr int c_musicOff = 1;
}  // namespace

void InGameSettings::Start() {
    if (GetEngine().Prefs().GetInt(MenuUI::c_musicKey) != c_musicOff) return;
    if (Camera* camera = Camera::Main(GetEngine()))
        if (auto* music = camera->GetComponent<AudioSource>()) music->SetEnabled(false);
}
