/*
 * Sets the button's interactable state anew each frame, so it unlocks by itself once no listed
 * tutorial shows its panel.
 */
#include "tutorials/LockedDuringTutorials.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/ui/Button.h"
#include "tutorials/TutorialComp.h"

void LockedDuringTutorials::Update() {
    if (auto* button = GetObject().GetComponent<Button>())
        button->interactable = !AnyTutorialShown();
}

bool LockedDuringTutorials::AnyTutorialShown() const {
    return std::ranges::any_of(_tutorials, [](const Ref<TutorialComp>& tutorial) {
        // An empty reference counts as not shown.
        return tutorial && tutorial->PanelShown();
    });
}
