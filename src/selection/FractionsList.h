// The country list of the selection screen: its entries (one per country, with its name, flag
// and world-map fraction), their order, the rows shown for them, and the pick that raises
// CountrySelected. Countries with a flag but no land on the map point at fraction 3.
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "skins/catalogue/BodySkin.h"

class DisplayingList;
class RegionFractionsSystem;

class FractionsList final : public Component {
public:
    static constexpr int c_noMapFraction = 3;
    static constexpr const char* c_noMapSuffix = "-[no provinces]";
    // Entries below this priority are kept but not shown.
    static constexpr int c_lowestShownPriority = -1;

    struct DropdownFraction {
        std::string Name;
        int Id = 0;
        BodySkinPtr Skin;
        int Priority = 0;

        // "prefix-Name[-more]" becomes "Name", its first letter upper-cased.
        static std::string FormatSpriteName(const std::string& spriteName);
        // "Name[-more]" becomes "Name", its first letter upper-cased.
        static std::string FormatFractionName(const std::string& fractionName);
    };

    // Set in the scene: the stored entries (in display order) and the visible list.
    Ref<RegionFractionsSystem> _fractionSystem;
    std::vector<DropdownFraction> _fullDropdownList;
    Ref<DisplayingList> _displayingList;

    // Inputs and steps of the preparation, run by a tool rather than when the screen opens.
    std::vector<BodySkinPtr> _noMapSkins;
    std::vector<BodySkinPtr> _mapSkins;
    std::vector<DropdownFraction> _dropdownFractions;
    std::vector<DropdownFraction> _noMapDropdownFractions;
    void LoadFractions();
    void LoadBodySkins();
    void LoadFractionsWithoutMap();
    void ConcatLists();

    // The entry's fraction id and flag, when the player picks it from the list.
    Event<int, BodySkinPtr> CountrySelected;

    const std::vector<DropdownFraction>& DropdownList() const { return _fullDropdownList; }
    const std::vector<DropdownFraction>& DropdownFractions() const { return _fullDropdownList; }

    // Stable: by priority, highest first, then by name.
    void SortFractions();
    // Checks and scrolls to the row of the first entry wearing this flag sprite, raising
    // nothing. A flag no shown row wears leaves the list as it is.
    void UpdateSelect(const std::string& spriteName);

private:
    void Start() override;
    void DisplayFractions();
    std::string PlaysOn(const DropdownFraction& entry) const;
    void OnFractionSelected(int row);

    // The entry behind each shown row: rows skip hidden entries and those that cannot show.
    std::vector<size_t> _rowEntries;
};
