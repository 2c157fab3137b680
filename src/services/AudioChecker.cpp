/*
 * Reads the preference once, in Awake, so a later change does not reach this source; an unset
 * preference leaves the music on.
 */
#include "services/AudioChecker.h"

#include "platform/core/Engine.h"
#include "platform/render/AudioSource.h"
#include "platform/store/PreferenceStore.h"

void AudioChecker::Awake() {
    if (GetEngine().Prefs().GetInt(c_musicKey, 0) != c_musicOff) return;
    if (auto* music = GetComponent<AudioSource>()) music->SetEnabled(false);
}
