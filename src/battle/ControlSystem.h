// The single-drag battle input: press on an own node, release over another; the source sends
// its units there. One line of its own runs from the source to the finger, with haptic feedback.
#pragma once

#include <cstdint>

#include "battle/CachedMainCamera.h"
#include "battle/NodeHitTest.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Node;
class LineRenderer;

class ControlSystem final : public Component {
public:
    // Set in the scene.
    int _playerFraction = 0;
    Ref<LineRenderer> _arrow;
    uint32_t _nodeLayerMask = NodeHitTest::c_nodeLayerMask;

    Node* Source() const { return _prevNode.Get(); }

    void Update() override;

private:
    void DrawArrow();
    void Aim();
    void Release();
    void Drop();
    void ShowArrow(bool shown);

    Ref<Node> _prevNode;
    Ref<Node> _currNode;
    Vector3 mousePos;
    NodeHit hit;
    CachedMainCamera _camera;
};
