// The battle's units: a ring of units made at the start and handed out again and again; when the
// next one in the ring is still busy a new unit is made, so a send never fails. Units are never
// destroyed during a battle.
#pragma once

#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"

class IUnit;
class Unit;

class PoolUnits final : public Component {
public:
    static inline Ref<PoolUnits> Instance;

    // Set in the scene.
    ObjectTemplate _unitTemplate;
    int _unitCount = 60;  // the ring size
    // Units are made on the shared layer, which touches every unit layer. The layers after it, as
    // many as `_fractionLayers`, go one to each fraction that sends units and ignore themselves
    // (the scene sets that up), so a fraction's units never report contacts among themselves:
    // such a contact changes nothing, and in a crowded stream they are most of the contacts.
    int _sharedLayer = 9;
    int _fractionLayers = 0;

    // A unit ready to be sent. Throws GameError when the scene has no pool.
    static IUnit& GetUnit();
    // Whether some unit of a fraction other than `playerFrac` is still flying or fighting.
    static bool IsAnyActiveUnit(int playerFrac);

    size_t Size() const { return _units.size(); }
    // Every unit of the battle, idle or flying: the only place units live, so counting them here
    // spares a walk over the whole scene.
    const std::vector<Ref<Unit>>& Units() const { return _units; }
    // The layer for units of `fraction`: its own while layers are left, else the shared one.
    int LayerOf(int fraction);

    void Awake() override { Instance = this; }
    void Start() override;

private:
    IUnit& NextUnit();
    bool AnyActiveUnitNot(int fraction) const;
    void MakeRing();
    Unit& MakeUnit();

    float _cameraAngle = 0;
    std::vector<Ref<Unit>> _units;
    int _lastCall = 0;
    std::unordered_map<int, int> _fractionLayer;
};
