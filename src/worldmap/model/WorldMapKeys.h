// The save-store keys of the world map's state. Region and fraction names are parts of them, so
// those names never change between versions.
#pragma once

#include <string>

namespace WorldMapKeys {

// SaveDataRegion: the region's owner changes and province counters.
inline std::string RegionSaveData(const std::string& regionName) {
    return regionName + "_REGION_SAVE_DATA";
}
// string: the name of the province where the fraction's king stands.
inline std::string KingPosition(const std::string& fractionName) {
    return "FRACTION_KING_POS_" + fractionName;
}
// bool: the fraction lost its last province (until the next campaign start).
inline std::string GiveFlag(const std::string& fractionName) {
    return fractionName + "_GIVE_FLAG";
}
// int: the fraction holding the link between two provinces, by the provinces' names.
inline std::string LinkOwner(const std::string& provinceA, const std::string& provinceB) {
    return "Link" + provinceA + "-" + provinceB + "-owner";
}
// list of 3D vectors: where AI moves took the player's provinces since the last start.
inline constexpr const char* TakenFromPlayerProvs = "TAKEN_FROM_PLAYER_PROVS";
// bool: the player has chosen a country.
inline constexpr const char* TutorEnd = "TUTOR_END";
// bool: the country selection has stored its choice.
inline constexpr const char* FracSelected = "FRAC_SELECTED";
// preference, string: the name of the province the last battle was about, until the map next
// opens.
inline constexpr const char* LastBattleProvince = "LAST_BATTLE_PROVINCE";
// bool: the scene was reloaded from inside the game (no opening camera zoom).
inline constexpr const char* WasRestart = "WAS_RESTART";

}  // namespace WorldMapKeys
