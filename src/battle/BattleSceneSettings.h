// The designer values the battle scene and its templates are built with: from Data/battle.json
// and Data/battle-scene.json in the game, from a small table of their own in tests.
#pragma once

#include <string>

#include "battle/BalanceSave.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

struct BattleSceneSettings {
    BalanceSave Balance;
    float UnitSpeed = 1;
    int UnitRingSize = 60;
    int ArrowCount = 40;
    int NodeLayer = 8;
    int UnitLayer = 9;
    int UnitFractionLayers = 20;  // after UnitLayer, one per fraction that sends units
    Color GreyColor = Color::Gray();
    bool ProgressBarEnabled = false;
    float NodeScale = 0.5f;
    float NodeBodySize = 2.5f;
    float NodeColliderRadius = 0.1f;
    int NodeCountFontSize = 3;
    Color NodeCountShadowColor = Color::Black();
    float UnitRadius = 0.08f;
    std::string ArrowTexture;
    Color ArrowColor = Color::White();
    Color PlayerColor = Color::White();
    Color NeutralColor = Color::White();
    Color VikingColor = Color::White();
    std::string BattleMusic;
    std::string CaptureSound;  // a node changing hands, heard every time
    // Atlas pictures of the node's ball, the units and the node's markers; none in tests.
    SpritePtr BallSprite;
    SpritePtr AddStatusSprite;
    SpritePtr PauseStatusSprite;

    // Reads both data files; throws GameError when one is missing or malformed.
    static BattleSceneSettings Load();
};
