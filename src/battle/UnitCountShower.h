// The count label of a node: shows the unit count in decimal, kept the right way round on a
// mirrored node.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class Text;

class UnitCountShower final : public Component {
public:
    Ref<Text> CountText;  // set in the template

    // Bound by the node template to the node's OnUnitCountChange.
    void UpdateCount(int count);

    void Start() override;
};
