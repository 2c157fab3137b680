// Cuts the battle area out of the map around an attacked province: the province and its nearest
// neighbours inside an ellipse, tall rather than wide, that grows until enough of them fit. The
// area becomes a generated region handed to the battle.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Rect.h"
#include "worldmap/model/Province.h"

class Region;

namespace Tamber::ProceduralLevels {

class LevelGenerator final : public Component {
public:
    static constexpr const char* c_regionName = "CURRENT_LEVEL_REGION";
    // The first ellipse's width and height, and how much it grows each pass.
    static constexpr Vector2 c_startSize{0.85f, 2.0f};
    static constexpr float c_growth = 1.5f;

    static inline Ref<LevelGenerator> Instance;

    // The bounding box of the search ellipse, rebuilt at every generation.
    Rect MainRect;
    // Set in the scene: the area holds more than `_minCount` and at most `_maxCount` provinces.
    int _minCount = 6;
    int _maxCount = 10;
    // The last generated area, the attacked province first.
    std::vector<ProvincePtr> _levelList;

    // The battle area around the province from its region and the regions around it; then the
    // battle on it.
    void GenerateLevel(const ProvincePtr& targetProvince);
    // Fills `_levelList` around `province` and paints the area black on the map. On return
    // `provinces` holds the candidates nearest first.
    void GenerateArea(std::vector<ProvincePtr>& provinces, const ProvincePtr& province);
    // Wraps `_levelList` into the region "CURRENT_LEVEL_REGION", whose neighbours are
    // `targetRegion` and its neighbours, and hands it to the battle. Its provinces stay in their
    // own regions, so what the battle changes through them lands in the real regions.
    void CreateRegion(Region& targetRegion);

    void Awake() override { Instance = this; }

private:
    void GrowEllipse(std::vector<ProvincePtr>& area, const std::vector<ProvincePtr>& candidates,
                     Vector3 centre);
    template <typename Accept>
    void AddCandidates(std::vector<ProvincePtr>& area, const std::vector<ProvincePtr>& candidates,
                       Accept accept) const;
    bool CanReachMinimum(const std::vector<ProvincePtr>& candidates, const Province& target) const;
};

}  // namespace Tamber::ProceduralLevels
