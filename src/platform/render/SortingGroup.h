// Makes an object and all its children draw together, as one item at the group's layer and
// order; inside the group the children keep their own layer/order between themselves.
#pragma once

#include <string>

#include "platform/core/Component.h"

class SortingGroup final : public Component {
public:
    int sortingLayerID = 0;
    int sortingOrder = 0;

    // By name; an unknown name throws GameError and leaves the layer as it was.
    void SetSortingLayerName(const std::string& name);
    const std::string& SortingLayerName() const;
};
