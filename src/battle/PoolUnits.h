// The battle's units: a ring of units made at the start and handed out again and again; when the
// next one in the ring is still busy a new unit is made, so a send never fails. Units are never
// destroyed during a battle.
#pragma once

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

    // A unit ready to be sent. Throws GameError when the scene has no pool.
    static IUnit& GetUnit();
    // Whether some unit of a fraction other than `playerFrac` is still flying or fighting.
    static bool IsAnyActiveUnit(int playerFrac);

    size_t Size() const { return _units.size(); }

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
};
