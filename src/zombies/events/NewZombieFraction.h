// A new zombie strain: paying prevents it, declining lets the strain take over a region (only the
// base strain's provinces there, when the scene says so) and the map reloads to show it. Holds
// the spread over a region that the outbreak's start uses too.
#pragma once

#include "worldmap/model/Province.h"
#include "zombies/events/ZombiePopUp.h"

class Random;
class RegionFractionsSystem;
class ScaleRegionBallsSystem;
struct Fraction;

class NewZombieFraction final : public ZombiePopUp {
public:
    // Set in the scene.
    Ref<ScaleRegionBallsSystem> _scale;
    int _blockProvincesAmount = 10;
    int _baseZombiesFractionID = 67;
    int _zombieFractionToSpawn = 68;
    bool _spawnOnBaseZombieFractionProvinces = false;

    std::string PlacementName() const override { return "new-zombie-fraction"; }
    // Once the outbreak runs and the base strain holds more than the block amount.
    bool ConditionToShow() override;
    void SetCallerFractionId(int fractionId) override { _callerFractionID = fractionId; }
    void OnNo() override;

    // The zombies take the origin's region: every province of it, or only those of
    // `allowedForConquerFractionID` when that is not negative. The map is written and the new
    // fraction is the one the camera shows at the next map start.
    static void MakeZombies(const ProvincePtr& mainProvince, int zombieFractionID,
                            Fraction& zombieFraction, RegionFractionsSystem& fractionsSystem,
                            ScaleRegionBallsSystem* scalerSystem, int allowedForConquerFractionID);
    // One province turns; the origin gets the zombies' king and its ball.
    static void MakeZombie(const ProvincePtr& prov, bool mainProvince, int zombieFractionID,
                           Fraction& zombieFraction, Fraction* fractionUnderAttack,
                           ScaleRegionBallsSystem* scalerSystem);
    // The province goes from `loser`, its owner (null for nobody), to the zombies. A king standing
    // on it moves to another province of the loser first, so a loser keeping any land keeps its
    // king on that land.
    static void Infect(const ProvincePtr& prov, int zombieFractionID, Fraction& zombieFraction,
                       Fraction* loser);
    // Where an outbreak starts: a province of a fraction drawn among those holding land, the first
    // of them (the player's) never; null when no other fraction holds any.
    static ProvincePtr DrawOrigin(Random& random);

    int CallerFractionID() const { return _callerFractionID; }

private:
    ProvincePtr StrainOrigin();

    int _callerFractionID = 67;
};
