// The designer's values of the economy's scene parts, read from the "Data/economy" data asset:
// which upgrade buttons may take an ad instead of money, the buttons' colours, the selected
// province's tint, the win multipliers and the gift bar.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"

struct EconomySettings {
    std::map<std::string, bool> UpgradeButtonsUseAd;  // by upgrade code
    Color BuyColor = Color::White();
    Color AdsColor = Color::White();
    Color NoMoneyColor = Color::White();
    Color ProvinceTagColor{0.2f, 0.2f, 0.2f, 0};
    int ProvinceMarkersFromLevel = 2;
    std::vector<int> WinMultipliers{3, 5, 7};
    int GiftCountToTake = 3;
    int GiftLevelOffset = 1;
    // The gift windows by name, in order, and the fallback.
    std::vector<std::string> GiftPopUps;
    std::string GiftExtraPopUp;
    Color GiftOpenElementColor = Color::White();

    // Whether the button of the upgrade with this code may take an ad; false when unnamed.
    bool UseAd(const std::string& upgradeCode) const;

    // GameError when the asset is missing or does not read.
    static EconomySettings Load();
};
