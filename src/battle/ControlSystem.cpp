/*
 * Turns the pointer into a world point every frame and runs one drag with it. Aim keeps _currNode
 * on the node under the held pointer, a press on an own node makes it _prevNode, and Release sends
 * units from _prevNode to _currNode. _prevNode is thus also the mark that a drag is running.
 */
#include "battle/ControlSystem.h"

#include "battle/Node.h"
#include "platform/core/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "services/VibrationsManager.h"

namespace {
// The arrow's tip is pushed along the depth axis, behind the nodes.
constexpr float c_tipDepth = 10;
}  // namespace

void ControlSystem::Update() {
    const Camera* camera = _camera.Get(GetEngine());
    if (!camera) return;
    const Input& input = GetInput();
    mousePos = camera->ScreenToWorldPoint(input.MousePosition());
    if (_prevNode) DrawArrow();
    // Must come before the press check, which would otherwise judge the node left over from an
    // earlier drag.
    if (input.GetMouseButton(0)) Aim();
    if (input.GetMouseButtonDown(0) && !_prevNode && _currNode &&
        _currNode->Fraction() == _playerFraction) {
        _prevNode = _currNode;
        VibrationsManager::CallVibration(HapticTypes::RigidImpact);
    }
    if (input.GetMouseButtonUp(0)) Release();
}

void ControlSystem::DrawArrow() {
    if (!_arrow) return;
    const Vector2 from = _prevNode->WorldPosition();
    _arrow->SetPositions({{from.x, from.y, 0}, {mousePos.x, mousePos.y, mousePos.z + c_tipDepth}});
    ShowArrow(true);
}

void ControlSystem::Aim() {
    hit = NodeHitTest::At(GetEngine(), mousePos.XY(), _nodeLayerMask);
    _currNode = hit.node;
    // A source captured in mid-drag ends the drag, and a new drag then needs a fresh press.
    if (_prevNode && _prevNode->Fraction() != _playerFraction) {
        _currNode = nullptr;
        Drop();
    }
}

void ControlSystem::Release() {
    // Letting go over the source itself or over no node sends nothing, yet the drag still ends.
    if (_currNode && _prevNode && _currNode != _prevNode) {
        _prevNode->SendUnitsTo(*_currNode);
        VibrationsManager::CallVibration(HapticTypes::LightImpact);
    }
    Drop();
}

void ControlSystem::Drop() {
    _prevNode = nullptr;
    ShowArrow(false);
}

void ControlSystem::ShowArrow(bool shown) {
    if (_arrow) _arrow->SetEnabled(shown);
}
