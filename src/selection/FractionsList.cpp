/*
 * Prepares, orders and shows the country entries, and translates between shown rows and entries.
 * The preparation steps fill two partial lists, which ConcatLists joins into _fullDropdownList.
 * Start sorts that list and displays it, recording in _rowEntries which entry stands behind each
 * row. A picked row passes through _rowEntries to its entry and leaves as CountrySelected, while
 * UpdateSelect goes the other way, from a flag name to a row. Because _rowEntries holds indices,
 * the list must keep its order once displayed.
 */
#include "selection/FractionsList.h"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "selection/DisplayingList.h"
#include "worldmap/RegionFractionsSystem.h"

namespace {

// Starts with one empty piece, so even an empty text yields a piece and front() is valid on the
// result; "a--b" gives "a", "" and "b".
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> pieces(1);
    for (char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

std::string Capitalised(std::string text) {
    // The cast matters: toupper is undefined for a negative char other than EOF.
    if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

std::string SpriteName(const BodySkinPtr& skin) {
    return skin && skin->Flag ? skin->Flag->Name() : std::string();
}

}  // namespace

// "flag-france-old" gives "France"; a name without a '-' gives an empty string, and
// DisplayFractions then leaves the entry out.
std::string FractionsList::DropdownFraction::FormatSpriteName(const std::string& spriteName) {
    const std::vector<std::string> pieces = Split(spriteName, '-');
    return Capitalised(pieces.size() > 1 ? pieces[1] : std::string());
}

std::string FractionsList::DropdownFraction::FormatFractionName(const std::string& fractionName) {
    return Capitalised(Split(fractionName, '-').front());
}

void FractionsList::LoadFractions() {
    _dropdownFractions.clear();
    if (!_fractionSystem) return;
    const std::vector<Fraction>& fractions = _fractionSystem->Fractions;
    for (size_t i = 0; i < fractions.size(); ++i) {
        if (fractions[i].Provinces.empty()) continue;
        DropdownFraction entry;
        // The id is the index in Fractions, not in this list, so skipping landless fractions
        // leaves gaps in the ids.
        entry.Id = int(i);
        entry.Skin = fractions[i].Pack ? fractions[i].Pack->BodyPackSkin : nullptr;
        entry.Name = DropdownFraction::FormatSpriteName(SpriteName(entry.Skin));
        _dropdownFractions.push_back(std::move(entry));
    }
}

// Pairs skins with entries by position, so it must follow LoadFractions, which rebuilds the
// entries. Surplus skins are ignored, entries past the end keep their pack's skin, and names stay
// as they were.
void FractionsList::LoadBodySkins() {
    const size_t count = std::min(_mapSkins.size(), _dropdownFractions.size());
    for (size_t i = 0; i < count; ++i) _dropdownFractions[i].Skin = _mapSkins[i];
}

void FractionsList::LoadFractionsWithoutMap() {
    for (const BodySkinPtr& skin : _noMapSkins)
        _noMapDropdownFractions.push_back({"", c_noMapFraction, skin, 0});
}

void FractionsList::ConcatLists() {
    _fullDropdownList = _dropdownFractions;
    for (DropdownFraction entry : _noMapDropdownFractions) {
        // The suffix marks the entry for PlaysOn. It begins with '-', so FormatFractionName cuts
        // it off again: "Malta-[no provinces]" is shown as "Malta".
        entry.Name = DropdownFraction::FormatSpriteName(SpriteName(entry.Skin)) + c_noMapSuffix;
        _fullDropdownList.push_back(std::move(entry));
    }
    SortFractions();
}

void FractionsList::SortFractions() {
    std::stable_sort(_fullDropdownList.begin(), _fullDropdownList.end(),
                     [](const DropdownFraction& a, const DropdownFraction& b) {
                         if (a.Priority != b.Priority) return a.Priority > b.Priority;
                         return a.Name < b.Name;
                     });
}

void FractionsList::Start() {
    // Sorting has to come first, as the display step stores positions in the sorted list.
    SortFractions();
    DisplayFractions();
    if (_displayingList)
        _displayingList->ItemSelected.AddListener([self = Ref<FractionsList>(this)](int row) {
            if (self) self->OnFractionSelected(row);
        });
}

void FractionsList::DisplayFractions() {
    _rowEntries.clear();
    if (!_displayingList) return;
    for (size_t i = 0; i < _fullDropdownList.size(); ++i) {
        const DropdownFraction& entry = _fullDropdownList[i];
        if (entry.Priority < c_lowestShownPriority) continue;
        const std::string name = DropdownFraction::FormatFractionName(entry.Name);
        if (!entry.Skin || name.empty()) {
            Log::Error("Country list entry " + std::to_string(i) + " (\"" + entry.Name +
                       "\") has no flag or no name; not shown");
            continue;
        }
        _displayingList->Add(name, entry.Skin->Flag, PlaysOn(entry));
        // Recorded only after a row is added, to keep both in step: if entry 1 of 0 to 3 is
        // skipped, this holds 0, 2, 3 and row 1 means entry 2.
        _rowEntries.push_back(i);
    }
}

// A flag-only entry says whose land it plays on ("plays as Algeria"); a country of the map
// plays on its own and says nothing.
std::string FractionsList::PlaysOn(const DropdownFraction& entry) const {
    if (!entry.Name.ends_with(c_noMapSuffix)) return {};
    const Fraction* land = Fraction::ById(entry.Id);
    return land ? "plays as " + land->Name() : std::string();
}

void FractionsList::OnFractionSelected(int row) {
    if (row < 0 || size_t(row) >= _rowEntries.size()) return;
    const DropdownFraction& entry = _fullDropdownList[_rowEntries[size_t(row)]];
    const Fraction* fraction = Fraction::ById(entry.Id);
    Log::Info("Selected from list, id: " + std::to_string(entry.Id) + ", fraction: " + entry.Name +
              ", country: " + (fraction ? fraction->Name() : std::string("none")));
    // The skin is sent along because the flag-only entries share one fraction id, which alone
    // would not tell them apart.
    CountrySelected.Invoke(entry.Id, entry.Skin);
}

void FractionsList::UpdateSelect(const std::string& spriteName) {
    const auto entry =
        std::find_if(_fullDropdownList.begin(), _fullDropdownList.end(),
                     [&](const DropdownFraction& e) { return SpriteName(e.Skin) == spriteName; });
    // With no match this equals the list's size, an index no row holds, so the search below fails
    // too and ends in the warning.
    const size_t entryIndex = size_t(entry - _fullDropdownList.begin());
    const auto row = std::find(_rowEntries.begin(), _rowEntries.end(), entryIndex);
    if (row == _rowEntries.end() || !_displayingList) {
        Log::Warning("No country in the list wears the flag " + spriteName);
        return;
    }
    _displayingList->UpdateSelectedItem(int(row - _rowEntries.begin()));
}
