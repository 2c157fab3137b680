// The designer's values of the world AI turn, read from the "AiTurn" block of the "Data/worldmap"
// data asset: how upgrades split between power and income, and how often an enemy attacks.
#pragma once

struct WorldAiSettings {
    // An upgrade attempt raises the income level when its random value is at most this, else the
    // power level.
    float IncomeUpgradeShare = 0.25f;
    // Chance per visit of the map that the enemy-attack window is queued.
    float EnemyAttackChance = 0.05f;

    // GameError when the asset is missing; a value it lacks keeps the default above.
    static WorldAiSettings Load();
};
