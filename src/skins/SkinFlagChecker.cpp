/*
 * Chooses between the skin and flag buy buttons by whether the worn flag is unlocked, and makes
 * the start button usable only with an unlocked one. It reads the saved id afresh at each check.
 */
#include "skins/SkinFlagChecker.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "skins/MenuSkinChoose.h"
#include "skins/catalogue/SkinSaver.h"

namespace {
void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void SkinFlagChecker::Start() {
    if (_menuSkin)
        _menuSkin->OnChangeFlag.AddListener([self = Ref<SkinFlagChecker>(this)] {
            if (self) self->CheckFlag();
        });
    // The event reports changes only, so the state at the start needs a check of its own.
    CheckFlag();
}

void SkinFlagChecker::CheckFlag() {
    const bool unlocked = SkinSaver::IsUnlockedFlag(SkinSaver::SavedBodyId());
    SetActive(_skinBuyButton, unlocked);
    SetActive(_flagBuyButton, !unlocked);
    if (_startButton) _startButton->interactable = unlocked;
}
