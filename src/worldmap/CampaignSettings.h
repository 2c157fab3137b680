// The designer values the world-map scene and its templates are built with: from
// Data/worldmap.json in the game; the defaults are the values the map was designed with.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

struct CampaignSettings {
    // The camera at the campaign start, its opening move and its move to a viking province.
    float CameraStartSize = 1.75f;
    float OpeningZoomSpeed = 1.7f;
    float CaptureZoomSize = 2.5f;
    float CaptureZoomSpeed = 3.7f;
    // The home button's move back over the player's king.
    float HomeMoveSpeed = 2;
    // A tap on a link moves the camera to its far end at this speed.
    float LinkTapCameraSpeed = 1;
    // King balls take this share of their template's scale; the zoom scaler takes over later.
    float KingBallScale = 0.3f;
    float BallsNearFarThreshold = 3.5f;
    // The clip the map camera loops while the map shows.
    std::string MapMusic = "map";
    // The look of the decorative balls, by asset name.
    std::string DecorativeHat = "No Hat";
    std::string DecorativeFace = "Plain";
    // The map objects' templates: atlas sprites and sizes in world units (balls: at scale 1).
    std::string BallSprite = "ui-circle";
    float KingBallRadius = 2.4f;
    float DecorativeBallRadius = 0.12f;
    std::string MarkerSprite = "ui-marker";
    float MarkerSize = 0.16f;
    // The dark rim around an attack marker (a share of its height), and how far its tint keeps
    // from its province's colour (CIEDE2000) with the tints it falls back on.
    Color MarkerRimColor{0.08f, 0.08f, 0.1f, 1};
    float MarkerRimScale = 1.3f;
    float MarkerMinContrast = 25;
    std::vector<Color> MarkerFallbackTints{{1, 1, 1, 1}, {0.1f, 0.1f, 0.12f, 1}};
    // The attack button's tappable circle, and its least width in the 1080x1920 frame at any zoom.
    float AttackButtonRadius = 0.14f;
    float AttackButtonMinTapPixels = 88;
    std::string LockSprite = "ui-lock";
    std::string OpenSprite = "ui-open";
    float LinkSignSize = 0.12f;
    Color LinkColor{1, 1, 1, 0.6f};
    float LinkWidth = 0.02f;
    // The line along the player's border that sets the country apart from its neighbours.
    Color PlayerOutlineColor{1, 0.95f, 0.35f, 1};
    float PlayerOutlineWidth = 0.025f;
    // The invasion mark grows with the camera size (up to twice this at size 2 and beyond).
    float InvasionMarkSize = 0.08f;
    Color InvasionColor{0.9f, 0.15f, 0.1f, 1};
    // The battle area around an attacked province holds more than the first and at most the
    // second many provinces (from the battle's data).
    int AreaMinCount = 6;
    int AreaMaxCount = 10;

    // Reads Data/worldmap.json and the area sizes of Data/battle.json; throws GameError when it is
    // missing or malformed.
    static CampaignSettings Load();
};
