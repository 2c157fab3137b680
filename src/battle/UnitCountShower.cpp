/*
 * Writes the count into the label and, once at start, mirrors the label of a node with a negative
 * x scale.
 */
#include "battle/UnitCountShower.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/ui/Text.h"

namespace {
constexpr float c_labelScale = 0.02f;
}  // namespace

void UnitCountShower::UpdateCount(int count) {
    if (CountText) CountText->SetText(std::to_string(count));
}

void UnitCountShower::Start() {
    if (!CountText || GetTransform().LocalScale().x >= 0) return;
    // A node scale of -1 times -0.02 gives 0.02, so the two mirrorings cancel out.
    CountText->GetTransform().SetLocalScale({-c_labelScale, c_labelScale, c_labelScale});
}
