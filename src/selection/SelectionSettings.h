// The designer values of the country-selection scene, from Data/selection.json: the stored
// country list, the balls, the camera flight, the veil and the opening view.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "selection/FractionsList.h"
#include "selection/StartBallsSpawner.h"

struct SelectionSettings {
    static constexpr const char* c_dataAsset = "Data/selection";

    // In display order; an entry naming a flag the catalogue lacks keeps a null skin.
    std::vector<FractionsList::DropdownFraction> CountryList;
    float BallsOverallScaleFactor = 1;
    std::vector<StartBallsSpawner::SpawnSettings> BallSettings;
    float BallRadius = 0.2f;
    float CameraZoomTime = 0.8f;
    float CameraTargetSize = 2.5f;
    Vector3 CameraOffset;
    float MaskAnimationTime = 0.4f;
    float MaskTargetAlpha = 0.8f;
    Color MaskColor{0, 0, 0, 1};
    Vector2 CameraStartPosition;
    float CameraStartSize = 6;

    // GameError when the asset is missing or malformed.
    static SelectionSettings Load();
};
