// The designer's values of the zombie outbreak's events, read from the "Data/zombies" data asset:
// the share of the world that starts the outbreak, the schedule of the zombie events, the two
// pools of events by name and each event's price and own numbers.
#pragma once

#include <map>
#include <string>
#include <vector>

struct ZombieEventSettings {
    float ActivationProcent = 0.3f;
    int Period = 8;
    int Offset = 1;
    float ChanceToSpawnNewZombies = 0.75f;
    std::vector<std::string> ZombiePopUps;
    std::vector<std::string> NewZombieAppearedPopUps;
    std::map<std::string, int> Costs;  // by event name
    int OutbreakFractionID = 67;
    int OutbreakBlockProvincesAmount = 10;
    int StrainBlockProvincesAmount = 10;
    int BaseZombiesFractionID = 67;
    int ZombieFractionToSpawn = 68;
    bool SpawnOnBaseZombieFractionProvinces = false;
    int ProvincesToHit = 3;
    int TurnsToApplyBonusTo = 5;
    int ProvincesCountUnderAttack = 3;

    // The price of the event named so; 0 for one the asset does not price.
    int CostOf(const std::string& event) const;

    // GameError when the asset is missing; a value it lacks keeps the default above.
    static ZombieEventSettings Load();
};
