/*
 * Measures a region as the box around its province positions in x and y, widened by its extra size
 * and a fixed margin, which alone make up the depth.
 */
#include "worldmap/model/RegionHelper.h"

#include <algorithm>
#include <limits>

#include "worldmap/model/Region.h"

namespace {
constexpr Vector3 c_margin{0.6f, 0.5f, 1.5f};
}  // namespace

Vector3 RegionHelper::GetRegionSize(const Region& region) {
    // Starts inside out so the first province sets both corners.
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (const ProvincePtr& province : region.Provinces) {
        const Vector3 p = province->Pos();
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
    // A region without provinces has no spread.
    const Vector2 spread = region.Provinces.empty() ? Vector2{} : max - min;
    const Vector3 extra = region.ExtraSize;
    // Provinces at (0, 0) and (4, 2) without extra size give {4.6, 2.5, 1.5}.
    return {spread.x + extra.x + c_margin.x, spread.y + extra.y + c_margin.y, extra.z + c_margin.z};
}
