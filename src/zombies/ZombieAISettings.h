// The designer's values of the zombie AIs and their defence, read from the "Data/zombies" data
// asset (the logics by name) and the AI turn's overrides of "Data/worldmap" (which fraction each
// logic plays, in the turn's order).
#pragma once

#include <string>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Math.h"

struct ZombieAISettings {
    struct Logic {
        std::string Name;
        int OverriddenFraction = 67;
        int ZombieFractionID = 67;
        int AgressionLevel = 17;
        AnimationCurve AggressionCurve{{{0, 1}, {1, 0}}};
    };

    // One per override of the AI turn, in ascending fraction order.
    std::vector<Logic> Logics;
    // The zombie defence's price.
    int DefenceCost = 1000;
    // How the front shows on the map: the threat arrows and the fortifications.
    std::string ArrowTexture = "ui-arrow-strip";
    float ArrowWidth = 0.05f;
    Color ArrowColor{0.47f, 0.78f, 0.2f, 1};
    float ArrowSpeed = 1;
    std::string FortificationSprite = "ui-fortification";
    float FortificationSize = 0.14f;
    // Where a fortification stands from its province's centre: beside the province's marker.
    Vector2 FortificationOffset{0.23f, 0};

    // GameError when an asset is missing or an override names a logic the zombies lack.
    static ZombieAISettings Load();
};
