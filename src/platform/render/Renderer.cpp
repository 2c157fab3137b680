/*
 * Stores only the layer's id and translates to and from names through the engine's table.
 */
#include "platform/render/Renderer.h"

#include "platform/core/Engine.h"
#include "platform/render/SortingLayers.h"

void Renderer::SetSortingLayerName(const std::string& name) {
    sortingLayerID = GetEngine().GetSortingLayers().IdOf(name);
}

// Throws GameError if the stored id is not in the table.
const std::string& Renderer::SortingLayerName() const {
    return GetEngine().GetSortingLayers().NameOf(sortingLayerID);
}
