/*
 * Hands out battle units from a ring built in Start, or at the first request if that comes sooner.
 * The first _unitCount entries of _units are the ring that NextUnit walks; units made when a slot
 * is busy are appended behind it. The active-unit check covers both groups.
 */
#include "battle/PoolUnits.h"

#include <algorithm>

#include "battle/Unit.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace {
// Room for the units made when the ring is busy.
constexpr size_t c_extraCapacity = 20;
}  // namespace

void PoolUnits::Start() {
    const Camera* camera = Camera::Main(GetEngine());
    // Read before the ring is made, because MakeUnit turns each unit to this angle.
    _cameraAngle = camera ? camera->GetTransform().Angle() : 0;
    if (_units.empty()) MakeRing();
}

IUnit& PoolUnits::GetUnit() {
    if (!Instance) throw GameError("No unit pool in the scene");
    return Instance->NextUnit();
}

bool PoolUnits::IsAnyActiveUnit(int playerFrac) {
    return Instance && Instance->AnyActiveUnitNot(playerFrac);
}

void PoolUnits::MakeRing() {
    // A ring of at least one unit, so the ring walk is always defined.
    _unitCount = std::max(1, _unitCount);
    _units.reserve(size_t(_unitCount) + c_extraCapacity);
    // Disabled at once, since NextUnit takes an inactive unit as free.
    for (int i = 0; i < _unitCount; ++i) MakeUnit().Disable();
}

Unit& PoolUnits::MakeUnit() {
    SceneObject& object =
        GetObject().GetScene().Instantiate(_unitTemplate, Vector3{}, &GetObject());
    object.GetTransform().SetAngle(_cameraAngle);
    Unit* unit = object.GetComponent<Unit>();
    if (!unit) throw GameError("The unit template makes no Unit");
    _units.emplace_back(unit);
    return *unit;
}

// Layers go out in order of first request and stay with their fraction. With shared layer 9 and
// two fraction layers available, the first fraction gets 10, the second 11 and a third 9. The
// shared answer is not stored, so the map's size remains the number of layers given out.
int PoolUnits::LayerOf(int fraction) {
    if (auto it = _fractionLayer.find(fraction); it != _fractionLayer.end()) return it->second;
    const int available = std::min(_fractionLayers, Physics2D::LayerCount - 1 - _sharedLayer);
    if (int(_fractionLayer.size()) >= available) return _sharedLayer;
    const int layer = _sharedLayer + 1 + int(_fractionLayer.size());
    _fractionLayer.emplace(fraction, layer);
    return layer;
}

IUnit& PoolUnits::NextUnit() {
    if (_units.empty()) MakeRing();
    // Only this one slot is tried; the ring is not searched for another free unit. With 60 units,
    // slot 59 is followed by slot 0.
    const int index = (_lastCall + 1) % _unitCount;
    Unit* ringUnit = _units[size_t(index)].Get();
    if (ringUnit && !ringUnit->IsActive()) {
        _lastCall = index;
        return *ringUnit;
    }
    Unit& unit = MakeUnit();
    // Both paths return an inactive unit, which the caller sets up and then activates.
    unit.Disable();
    _lastCall = int(_units.size()) - 1;
    return unit;
}

bool PoolUnits::AnyActiveUnitNot(int fraction) const {
    auto activeEnemy = [fraction](const Ref<Unit>& unit) {
        return unit && unit->IsActive() && unit->Fraction() != fraction;
    };
    // Scans back from just before the last index, then covers the rest, so each unit is looked at
    // no more than once. With 60 units and _lastCall 10 the order is 9 to 0, then 10 to 59.
    const int last = std::min(_lastCall, int(_units.size()));
    for (int i = last - 1; i >= 0; --i)
        if (activeEnemy(_units[size_t(i)])) return true;
    for (size_t i = size_t(last); i < _units.size(); ++i)
        if (activeEnemy(_units[i])) return true;
    return false;
}
