// The battle input's pointer test: which node collider, if any, lies under a world point.
#pragma once

#include <cstdint>

#include "platform/core/Math.h"

class Engine;
class Node;

struct NodeHit {
    bool hitCollider = false;  // some collider of the node layers is under the point
    Node* node = nullptr;      // the node it belongs to, or null
};

class NodeHitTest {
public:
    // Only colliders on the layers of the mask count (the scene puts the nodes on layer 8).
    static constexpr uint32_t c_nodeLayerMask = 256;

    static NodeHit At(Engine& engine, Vector2 worldPoint, uint32_t layerMask = c_nodeLayerMask);
};
