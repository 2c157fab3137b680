/*
 * Walks from an object up to its root and folds the enabled groups met on the way into one effect.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/SceneObject.h"

CanvasGroup::Effect CanvasGroup::On(const SceneObject& object) {
    Effect effect;
    for (const SceneObject* o = &object; o; o = o->Parent()) {
        const CanvasGroup* group = o->GetComponent<CanvasGroup>();
        if (!group || !group->Enabled()) continue;
        effect.alpha *= group->alpha;
        effect.interactable = effect.interactable && group->interactable;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
        // Checked after this group's own values are folded in, so only the groups above it are
        // left out.
        if (group->ignoreParentGroups) break;
    }
    return effect;
}
