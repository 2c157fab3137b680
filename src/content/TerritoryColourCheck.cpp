/*
 * Works from sets of owner ids: each region of the map is reduced to the fractions holding its
 * provinces, those sets are crossed within a region and with its neighbours, and the resulting
 * pairs are measured for colour difference. NeighbourFractions supplies the pairs that Pairings
 * takes, and a fraction id doubles as the index into the colour list.
 */
#include "content/TerritoryColourCheck.h"

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {
using json = nlohmann::json;

// Ids outside 1 to 999999 are dropped, and the range is tested as long long before the narrowing
// to int.
std::set<int> Owners(const json& region) {
    std::set<int> owners;
    for (const json& province : region.value("Provinces", json::array())) {
        const json& fraction = province.value("Fraction", json());
        if (fraction.is_number_integer() && fraction.get<long long>() > 0 &&
            fraction.get<long long>() < 1'000'000)
            owners.insert(fraction.get<int>());
    }
    return owners;
}

void AddPairs(const std::set<int>& x, const std::set<int>& y, std::set<std::pair<int, int>>& out) {
    for (int a : x)
        for (int b : y)
            if (a != b) out.insert({std::min(a, b), std::max(a, b)});
}

// A negative id turns into a huge size_t, so it fails the bound check like an id past the end.
std::optional<Color> ColourOf(const std::vector<std::optional<Color>>& colours, int fraction) {
    return size_t(fraction) < colours.size() ? colours[size_t(fraction)] : std::nullopt;
}
}  // namespace

std::vector<std::pair<int, int>> TerritoryColourCheck::NeighbourFractions(const json& map) {
    std::map<std::string, std::set<int>> ownersOf;
    const json& regions = map.value("Regions", json::array());
    // All owners are gathered first, since a region may name a neighbour that comes later in the
    // list.
    for (const json& region : regions)
        ownersOf[region.value("Name", std::string())] = Owners(region);

    std::set<std::pair<int, int>> pairs;
    for (const json& region : regions) {
        // This reference survives the lookups below: an unknown neighbour name inserts an empty
        // set, and std::map insertion leaves references valid.
        const std::set<int>& own = ownersOf[region.value("Name", std::string())];
        AddPairs(own, own, pairs);
        for (const json& neighbour : region.value("NeiborRegions", json::array()))
            if (neighbour.is_string()) AddPairs(own, ownersOf[neighbour.get<std::string>()], pairs);
    }
    return {pairs.begin(), pairs.end()};
}

std::vector<ColourPairing> TerritoryColourCheck::Pairings(
    const std::vector<std::pair<int, int>>& pairs, const std::vector<std::optional<Color>>& colours,
    std::span<const Vision> eyes) {
    std::vector<ColourPairing> out;
    for (const auto& [a, b] : pairs) {
        const std::optional<Color> x = ColourOf(colours, a), y = ColourOf(colours, b);
        if (!x || !y) continue;
        // Starts at infinity so that the first eye's finite difference replaces it; with no eyes
        // the pair is still returned, at infinity.
        ColourPairing pairing{a, b, INFINITY, Vision::Normal};
        for (Vision eye : eyes) {
            const double d = ColourDifference::Ciede2000(ColourDifference::Seen(*x, eye),
                                                         ColourDifference::Seen(*y, eye));
            // Strictly less, so on a tie the earlier eye in the span is kept.
            if (d < pairing.Difference) pairing = {a, b, d, eye};
        }
        out.push_back(pairing);
    }
    return out;
}
