#include "worldmap/procedural/ProvinceNeibors.h"

#include <algorithm>

#include "platform/core/GameError.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/RegionLinker.h"
#include "worldmap/model/DistanceRanking.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/WorldState.h"

namespace Tamber::ProceduralLevels {

void ProvinceNeibors::GenerateNeibors(std::span<const ProvincePtr> provinces, int fraction) {
    if (!ProvBase || !_flagOffset)
        throw GameError("The attack targets need a button and a marker template");
    // A link may hand provinces to the player, which changes who borders whom.
    UpdateLinks();
    FindTargets(provinces, fraction);
    StartRoutine(PlaceButtons());
}

void ProvinceNeibors::HideAttackOptions() {
    for (const Ref<ProvinceBase>& button : ProvButtons)
        if (button) button->GetObject().SetActive(false);
    for (const Ref<SceneObject>& marker : Markers)
        if (marker) marker->SetActive(false);
}

void ProvinceNeibors::PaintMarkers(Color color) {
    // The fortifications join the markers after the targets' own.
    for (size_t i = 0; i < ProvinceTargets.size() && i < Markers.size(); ++i)
        if (Markers[i] && ProvinceTargets[i]) PaintMarker(*Markers[i], *ProvinceTargets[i], color);
}

void ProvinceNeibors::PaintMarker(SceneObject& marker, const Province& target, Color color) const {
    if (marker.Children().empty()) return;
    auto* sprite = marker.Children().front()->GetComponent<SpriteRenderer>();
    if (!sprite) return;
    const Color province = target.ProvinceSprite ? target.ProvinceSprite->color : Color::White();
    sprite->color = Contrast.TintOn(province, color);
}

void ProvinceNeibors::UpdateLinks() {
    for (const Ref<RegionLinker>& linker : Linkers)
        if (linker) linker->Active();
}

void ProvinceNeibors::FindTargets(std::span<const ProvincePtr> provinces, int fraction) {
    const Color color =
        WorldState::Current ? WorldState::Current->BodyColor(fraction) : Color::White();
    // Every query of the map reads the same positions: read them once.
    const std::vector<Vector3> positions = DistanceRanking::Positions(provinces);
    for (const ProvincePtr& province : provinces) {
        if (!province || province->Fraction != fraction) continue;
        const std::vector<ProvincePtr> neighbours =
            NeiborHelper::GetNeigboursData(provinces, positions, *province,
                                           NeiborHelper::c_sortCount, NeiborHelper::c_segmentAngel,
                                           NeiborHelper::c_distCountRule, province->RadiousOverride)
                .Neigbours;
        for (const ProvincePtr& neighbour : neighbours)
            if (neighbour->Fraction != fraction && !IsTarget(*neighbour))
                AddTarget(neighbour, color);
    }
    // A country the neighbour query finds bordering nobody (islands whose sea is wider than their
    // provinces' reach, or a country that took all within it) would have nothing left to attack
    // for the rest of the campaign: the nearest province of another owner is its target then.
    if (ProvinceTargets.empty())
        if (ProvincePtr nearest = NearestForeign(provinces, positions, fraction))
            AddTarget(nearest, color);
}

ProvincePtr ProvinceNeibors::NearestForeign(std::span<const ProvincePtr> provinces,
                                            std::span<const Vector3> positions, int fraction) {
    ProvincePtr nearest;
    float best = 0;
    for (size_t own = 0; own < provinces.size(); ++own) {
        if (!provinces[own] || provinces[own]->Fraction != fraction) continue;
        for (size_t other = 0; other < provinces.size(); ++other) {
            if (!provinces[other] || provinces[other]->Fraction == fraction) continue;
            const float distance = (positions[other] - positions[own]).SqrMagnitude();
            if (!nearest || distance < best) {
                nearest = provinces[other];
                best = distance;
            }
        }
    }
    return nearest;
}

bool ProvinceNeibors::IsTarget(const Province& province) const {
    return std::ranges::any_of(
        ProvinceTargets, [&](const ProvincePtr& target) { return target.get() == &province; });
}

void ProvinceNeibors::AddTarget(const ProvincePtr& target, Color color) {
    SceneObject& marker = GetObject().GetScene().Instantiate(_flagOffset, target->Pos());
    marker.GetTransform().SetAngle(0);
    PaintMarker(marker, *target, color);
    Markers.push_back(marker);
    ProvinceTargets.push_back(target);
}

// Spread over frames: a big country borders many provinces, and building every button in one
// frame would stall the map's first frame.
Routine ProvinceNeibors::PlaceButtons() {
    for (size_t i = 0; i < ProvinceTargets.size(); ++i) {
        if (i > 0) co_await Wait::Frame();
        PlaceButton(ProvinceTargets[i]);
    }
}

void ProvinceNeibors::PlaceButton(const ProvincePtr& target) {
    const Vector3 position = target->Pos() - Vector3{0, 0, c_buttonLift};
    SceneObject& object = GetObject().GetScene().Instantiate(ProvBase, position, &GetObject());
    // Named after its province, so a script can tap the button of a chosen one.
    object.SetName("Attack " + target->Name());
    object.GetTransform().SetAngle(0);
    ProvinceBase* button = object.GetComponent<ProvinceBase>();
    if (!button) throw GameError("The attack button template has no ProvinceBase");
    ProvButtons.push_back(button);
    target->SetButton(button);
    button->TargetProvince = target;
    // The button is this object's child and goes with it.
    button->Action = [this, target] { OnAttack.Invoke(target); };
}

}  // namespace Tamber::ProceduralLevels
