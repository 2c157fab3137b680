// The player's attack targets on the world map: the provinces next to the player's country, each
// with a marker and an attack button that starts the battle for it; a country next to nobody
// gets the nearest foreign province. Built once per visit of the map, after the region links have
// had their say.
#pragma once

#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "worldmap/MarkerContrast.h"
#include "worldmap/model/Province.h"

class ProvinceBase;
class RegionLinker;

namespace Tamber::ProceduralLevels {

class ProvinceNeibors final : public Component {
public:
    // How far towards the camera a button stands above its province, so it is hit first.
    static constexpr float c_buttonLift = 0.1f;

    // Set in the scene: the attack button template (it carries a ProvinceBase), the marker
    // template (its first child carries the sprite renderer tinted in the player's colour, or in
    // a tint that stands apart from its province), how the markers keep apart from their
    // provinces and every region link of the map.
    ObjectTemplate ProvBase;
    ObjectTemplate _flagOffset;
    MarkerContrast Contrast;
    std::vector<Ref<RegionLinker>> Linkers;
    // Bound in the scene: the attack button of a target was tapped.
    Event<const ProvincePtr&> OnAttack;

    // Parallel lists, in discovery order; read by the tutorials, upgrades and zombie displays.
    std::vector<ProvincePtr> ProvinceTargets;
    std::vector<Ref<ProvinceBase>> ProvButtons;
    std::vector<Ref<SceneObject>> Markers;

    // Updates the region links, then finds the targets of `fraction` among `provinces` and
    // marks them at once; their buttons follow one per frame, the first one at once.
    void GenerateNeibors(std::span<const ProvincePtr> provinces, int fraction);
    // Deactivates every attack button and every marker.
    void HideAttackOptions();
    // Tints the first child's sprite of every target's marker: in `color`, or where that is too
    // like the province's colour, in a tint that stands apart from it.
    void PaintMarkers(Color color);

private:
    void UpdateLinks();
    void FindTargets(std::span<const ProvincePtr> provinces, int fraction);
    // The province of another owner nearest to any of the fraction's; none when either is missing.
    static ProvincePtr NearestForeign(std::span<const ProvincePtr> provinces,
                                      std::span<const Vector3> positions, int fraction);
    bool IsTarget(const Province& province) const;
    void AddTarget(const ProvincePtr& target, Color color);
    void PaintMarker(SceneObject& marker, const Province& target, Color color) const;
    Routine PlaceButtons();
    void PlaceButton(const ProvincePtr& target);
};

}  // namespace Tamber::ProceduralLevels
