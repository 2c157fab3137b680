// Shows a zombie plan on the map: an arrow from each plan key to every province it will take on
// the next AI turn. The arrows are map markers, hidden with the others when a battle starts.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "worldmap/model/Province.h"

class AggressionArrow;
class ConquerTree;
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

class ZombieAgressionDisplaySystem final : public Component {
public:
    // Set in the scene: the arrow template (it carries an AggressionArrow) and the map markers.
    ObjectTemplate _arrow;
    Ref<Tamber::ProceduralLevels::ProvinceNeibors> _provinceNeibors;

    // Draws the plan's arrows. Only the newest call's arrows are kept for Clear.
    void DisplayProvincesInDanger(const ConquerTree& frontlineTree);
    // Takes the newest plan's arrows off the map.
    void Clear();

    // The arrows of the newest plan, by key.
    using Lines = std::vector<std::pair<ProvincePtr, std::vector<Ref<AggressionArrow>>>>;
    const std::optional<Lines>& DrawnLines() const { return _lines; }

private:
    Ref<AggressionArrow> MakeArrow(const Province& from, const Province& to);

    std::optional<Lines> _lines;
};
