/*
 * Works in two steps: UpdateDrawer queries the neighbours and stores them, and DrawGizmos later
 * turns the stored lists into lines and circles. Drawing reads positions live but neighbours from
 * the last update, so UpdateDrawer has to run again after the region's provinces change.
 */
#include "worldmap/procedural/DebugNeiborChunkDrawer.h"

#include <algorithm>

#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/Region.h"

namespace Tamber::ProceduralLevels {

void DebugNeiborChunkDrawer::UpdateDrawer() {
    _neibors.clear();
    if (!_chunk) return;
    const std::vector<ProvincePtr>& provinces = _chunk->Provinces;
    for (const ProvincePtr& province : provinces) {
        if (!province) {
            // The empty list keeps later provinces at the same index in both vectors.
            _neibors.emplace_back();
            continue;
        }
        _neibors.push_back(NeiborHelper::GetProvinceNeibor(
            provinces, *province, int(provinces.size()), NeiborHelper::c_segmentAngel,
            NeiborHelper::c_distCountRule, province->RadiousOverride));
    }
}

DebugNeiborChunkDrawer::Gizmos DebugNeiborChunkDrawer::DrawGizmos() const {
    Gizmos gizmos;
    for (size_t index : ShownProvinces()) {
        if (!_chunk->Provinces[index]) continue;
        const Vector3 from = _chunk->Provinces[index]->Pos();
        for (const ProvincePtr& neighbour : _neibors[index])
            gizmos.Lines.push_back({from, neighbour->Pos()});
        if (DrawRadius) gizmos.Circles.push_back({from, SearchRadius(index)});
    }
    return gizmos;
}

// Only provinces that still have a neighbour list: the chunk may have changed since the update.
std::vector<size_t> DebugNeiborChunkDrawer::ShownProvinces() const {
    const size_t count = _chunk ? std::min(_chunk->Provinces.size(), _neibors.size()) : 0;
    if (count == 0) return {};
    // The count is at least 1 here, so the bounds are valid. With 5 provinces, a CurrentProv of 9
    // shows index 4 and -2 shows index 0.
    if (!DrawAll) return {size_t(std::clamp(CurrentProv, 0, int(count) - 1))};
    std::vector<size_t> all(count);
    for (size_t i = 0; i < count; ++i) all[i] = i;
    return all;
}

float DebugNeiborChunkDrawer::SearchRadius(size_t index) const {
    const Province& province = *_chunk->Provinces[index];
    // A positive override wins; otherwise the radius reaches the farthest stored neighbour, and is
    // 0 when there are none.
    if (province.RadiousOverride > 0) return province.RadiousOverride;
    float farthest = 0;
    for (const ProvincePtr& neighbour : _neibors[index])
        farthest = std::max(farthest, Vector3::Distance(province.Pos(), neighbour->Pos()));
    return farthest;
}

}  // namespace Tamber::ProceduralLevels
