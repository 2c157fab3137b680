/*
 * Stores only the group's layer id and translates to and from names through the engine's table.
 */
#include "platform/render/SortingGroup.h"

#include "platform/core/Engine.h"
#include "platform/render/SortingLayers.h"

void SortingGroup::SetSortingLayerName(const std::string& name) {
    sortingLayerID = GetEngine().GetSortingLayers().IdOf(name);
}

// Throws GameError if the stored id is not in the table.
const std::string& SortingGroup::SortingLayerName() const {
    return GetEngine().GetSortingLayers().NameOf(sortingLayerID);
}
