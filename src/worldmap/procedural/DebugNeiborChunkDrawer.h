// Authoring aid: works out the neighbour graph of one region and describes it as red lines (and
// the search radius as translucent circles) for a debug view to draw. It has no effect on play.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "worldmap/model/Province.h"

class Region;

namespace Tamber::ProceduralLevels {

class DebugNeiborChunkDrawer final : public Component {
public:
    static constexpr Color c_lineColor{1, 0, 0, 1};
    static constexpr Color c_radiusColor{1, 0, 0, 0.25f};

    struct Line {
        Vector3 From, To;
    };
    struct Circle {
        Vector3 Centre;
        float Radius;
    };
    struct Gizmos {
        std::vector<Line> Lines;
        std::vector<Circle> Circles;
    };

    int CurrentProv = 0;
    bool DrawAll = false;
    bool DrawRadius = false;
    Ref<Region> _chunk;
    // One neighbour list per province of the chunk, in its order.
    std::vector<std::vector<ProvincePtr>> _neibors;

    // Works out every province's neighbours among the chunk's provinces.
    void UpdateDrawer();
    // What to draw: the chosen province (or every one, with DrawAll) joined to its neighbours,
    // and with DrawRadius its search radius.
    Gizmos DrawGizmos() const;

private:
    std::vector<size_t> ShownProvinces() const;
    float SearchRadius(size_t index) const;
};

}  // namespace Tamber::ProceduralLevels
