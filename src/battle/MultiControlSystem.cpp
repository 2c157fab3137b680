/*
 * Turns a drag into unit sends. Each frame stores the pointer's world point in mousePos; then a
 * held button selects the node under it, a release sends the units and clears the selection, and
 * the lines of whatever is still selected are redrawn. _fromNodes and _fromLines run in parallel,
 * index i in both being one selection, so they must grow, shrink and clear together.
 */
#include "battle/MultiControlSystem.h"

#include <algorithm>

#include "battle/ArrowPool.h"
#include "battle/Node.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"

namespace {
constexpr float c_lineWidthOfNodeScale = 0.06f;
constexpr float c_lineDepth = -1;
}  // namespace

void MultiControlSystem::Update() {
    const Camera* camera = _camera.Get(GetEngine());
    if (!camera) return;
    const Input& input = GetInput();
    mousePos = camera->ScreenToWorldPoint(input.MousePosition());
    if (input.GetMouseButton(0)) TakeNode();
    if (input.GetMouseButtonUp(0)) PointTarget();
    if (!_fromNodes.empty()) DrawLines();
}

void MultiControlSystem::TakeNode() {
    hit = NodeHitTest::At(GetEngine(), mousePos.XY(), _nodeLayerMask);
    if (!hit.hitCollider) return;
    _currNode = hit.node;
    Node* node = hit.node;
    // This runs on every frame of the press, so without the IsSelected test a resting finger would
    // add the same node and another line each frame.
    if (!node || node->Fraction() != _playerFraction || IsSelected(*node)) return;
    _fromNodes.emplace_back(node);
    LineRenderer& line = ArrowPool::GetLine();
    // The line template is one unit wide; its width follows the node's size.
    const float width = node->GetTransform().LocalScale().y * c_lineWidthOfNodeScale;
    line.startWidth = width;
    line.endWidth = width;
    _fromLines.emplace_back(&line);
}

void MultiControlSystem::PointTarget() {
    hit = NodeHitTest::At(GetEngine(), mousePos.XY(), _nodeLayerMask);
    // A target that is itself selected is skipped as a sender but still receives the others'
    // units. The target's owner is not checked, so a drag can also reinforce an own node.
    if (Node* target = hit.node) {
        _currNode = target;
        for (const Ref<Node>& from : _fromNodes)
            if (from && from.Get() != target) from->SendUnitsTo(*target);
    }
    // Runs with or without a target, so releasing over empty ground cancels the drag.
    Drop();
}

void MultiControlSystem::Drop() {
    for (const Ref<LineRenderer>& line : _fromLines)
        if (line) line->SetEnabled(false);
    _fromLines.clear();
    _fromNodes.clear();
}

// A node captured by the enemy during the drag leaves the selection at once.
void MultiControlSystem::DrawLines() {
    for (size_t i = 0; i < _fromNodes.size();) {
        Node* node = _fromNodes[i].Get();
        if (node && node->Fraction() == _playerFraction) {
            if (LineRenderer* line = _fromLines[i].Get()) {
                const Vector2 from = node->WorldPosition();
                line->SetPositions(
                    {{from.x, from.y, c_lineDepth}, {mousePos.x, mousePos.y, c_lineDepth}});
            }
            ++i;
            continue;
        }
        // The index stays put here because erasing moves the next entry into slot i: if B is lost
        // from A, B, C, i remains 1 and C is tested next.
        if (_fromLines[i]) _fromLines[i]->SetEnabled(false);
        _fromNodes.erase(_fromNodes.begin() + std::ptrdiff_t(i));
        _fromLines.erase(_fromLines.begin() + std::ptrdiff_t(i));
    }
}

bool MultiControlSystem::IsSelected(const Node& node) const {
    return std::any_of(_fromNodes.begin(), _fromNodes.end(),
                       [&node](const Ref<Node>& n) { return n.Get() == &node; });
}
