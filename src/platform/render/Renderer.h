// Base of everything drawn in the world: its sorting layer and its order inside that layer.
// Draw order is (layer order, order in layer, creation order), lowest first.
#pragma once

#include <string>

#include "platform/core/Component.h"

class Renderer : public Component {
public:
    int sortingLayerID = 0;  // id in the engine's SortingLayers table
    int sortingOrder = 0;    // order inside the layer; higher draws on top

    // By name; an unknown name throws GameError and leaves the layer as it was.
    void SetSortingLayerName(const std::string& name);
    const std::string& SortingLayerName() const;
};
