/*
 * Keeps a static list of live taps, shared by all engines, from which Play uses the first active
 * one of the given engine.
 */
#include "platform/ui/TapSound.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/render/AudioSource.h"

TapSound::~TapSound() {
    // Erasing again after OnDestroy is harmless, and no dangling pointer stays listed.
    std::erase(s_taps, this);
}

void TapSound::Awake() {
    s_taps.push_back(this);
}

void TapSound::OnDestroy() {
    std::erase(s_taps, this);
}

void TapSound::Play(const Engine& engine) {
    for (TapSound* tap : s_taps) {
        if (&tap->GetEngine() != &engine || !tap->IsActiveAndEnabled()) continue;
        if (AudioSource* source = tap->GetObject().GetComponent<AudioSource>())
            source->PlayOneShot(tap->clip);
        return;
    }
}
