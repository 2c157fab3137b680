// The player's battle input: press on own nodes, slide over more of them, release over a target;
// every selected node sends its units there. A line runs from each selected node to the finger.
#pragma once

#include <cstdint>
#include <vector>

#include "battle/CachedMainCamera.h"
#include "battle/NodeHitTest.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class Node;
class LineRenderer;

class MultiControlSystem final : public Component {
public:
    // Set in the scene.
    int _playerFraction = 0;
    uint32_t _nodeLayerMask = NodeHitTest::c_nodeLayerMask;

    const std::vector<Ref<Node>>& SelectedNodes() const { return _fromNodes; }

    void Update() override;

private:
    void TakeNode();
    void PointTarget();
    void Drop();
    void DrawLines();
    bool IsSelected(const Node& node) const;

    std::vector<Ref<Node>> _fromNodes;
    std::vector<Ref<LineRenderer>> _fromLines;
    Ref<Node> _currNode;
    Vector3 mousePos;
    NodeHit hit;
    CachedMainCamera _camera;
};
