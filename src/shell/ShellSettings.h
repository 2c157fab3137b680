// The application shell's designer values, read from the "Data/shell" data asset: panel fades,
// the spacing of end-of-battle interstitials, the settings menu's look and the debug amounts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Math.h"

struct ShellSettings {
    float PanelSpeed = 0;
    AnimationCurve PanelCurve;
    float SmoothAppearanceTimer = 0;
    int InterstitialSpacingSeconds = 0;
    float MenuFadeSeconds = 0;
    std::array<Color, 2> SettingsColors;  // off, on
    int UnlockAllSkinCount = 0;
    int CheatMoney = 0;
    std::string MenuMusic;
    // The levels from which the map's buttons show.
    int NukeButtonFromLevel = 0;
    int SkinShopButtonFromLevel = 0;
    int LootBoxShelfFromLevel = 0;
    std::string TapSound;   // every button press
    std::string WinSound;   // the win screen as it shows
    std::string LoseSound;  // the lose screen as it shows
    // The speeds a battle watched again from its end screen plays at, the first one at its start.
    std::vector<int> ReplaySpeeds;

    // GameError when the asset or one of its values is missing.
    static ShellSettings Load();
};
