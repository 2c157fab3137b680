/*
 * Builds markers for the player's provinces and then for the attack targets, and keeps at most one
 * province selected. Awake hooks Generate to the map's ready event and SetTargets to
 * OnNewProvinceSet. A tap goes through OnMarkerTap to SetCurrnetProvince, which moves the tint,
 * announces the province so that upgrades and buttons follow, and moves the camera. UpdateSkin and
 * UpdateEnemysSkins depend on the order in which the markers were added.
 */
#include "worldmap/ProvinceUpgradeSystem.h"

#include <algorithm>

#include "economy/ProvinceUpgrade.h"
#include "economy/UpgradeDisplayer.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasGroupShowUp.h"
#include "skins/SkinSystem.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/ProvinceStatDisplay.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/model/MapBall.h"
#include "worldmap/model/WorldState.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace {
// The player's country is the first of the fraction list.
constexpr int c_player = 0;
constexpr size_t c_usedFractionCapacity = 8;
constexpr size_t c_markerCapacity = 40;
}  // namespace

void ProvinceUpgradeSystem::Awake() {
    _usedFraction.reserve(c_usedFractionCapacity);
    _provinceButtons.reserve(c_markerCapacity);
    // With fractions 0 to 5 loaded, LastID becomes 6, the index that a fraction appended next
    // would take.
    if (WorldState* campaign = WorldState::Current.Get()) LastID = int(campaign->Fractions.size());
    const Ref<ProvinceUpgradeSystem> self = this;
    _onSkin = SkinSystem::OnSkinUpdate.AddListener([self] {
        if (self) self->UpdateSkin();
    });
    if (_onRegionsStart)
        _onRegionsStart->AddListener([self] {
            if (self) self->Generate();
        });
    // This event is a member and goes away with the object, so its listener can hold a plain this;
    // the skin event is static and outlives it.
    OnNewProvinceSet.AddListener([this](const ProvincePtr& province) { SetTargets(province); });
}

void ProvinceUpgradeSystem::OnDestroy() {
    SkinSystem::OnSkinUpdate.RemoveListener(_onSkin);
}

void ProvinceUpgradeSystem::Generate() {
    const WorldState* campaign = WorldState::Current.Get();
    if (!campaign || campaign->Fractions.empty()) return;
    // Copied: a marker's creation must not see the list change under it.
    const std::vector<ProvincePtr> own = campaign->Fractions.front().Provinces;
    for (const ProvincePtr& province : own) MakeMarker(province);
    if (_neibor)
        for (const ProvincePtr& province : _neibor->ProvinceTargets) MakeMarker(province);
}

void ProvinceUpgradeSystem::MakeMarker(const ProvincePtr& province) {
    if (!province || province->Fraction == LastID || !_provinceButton) return;
    SceneObject& object = GetEngine().GetScene().Instantiate(_provinceButton, _stateParent.Get());
    // Named after its province, so a script or a tester finds the marker of a place.
    object.SetName(object.Name() + " " + province->Name());
    Vector3 at = province->Pos();
    at.z -= c_markerLift;
    object.GetTransform().SetPosition(at);
    const Ref<ProvinceStatDisplay> marker = object.GetComponent<ProvinceStatDisplay>();
    if (!marker) return;
    marker->SetProve(province);
    _provinceButtons.push_back(marker);
    province->SetButton(marker.Get());
    if (province->Fraction == c_player)
        marker->Action = [this, province, marker] { OnMarkerTap(province, marker); };
    else if (auto* collider = object.GetComponent<Collider2D>())
        // Only shows the levels: a tap there is the attack button's.
        collider->SetEnabled(false);
    RegisterBall(province->Fraction);
}

void ProvinceUpgradeSystem::OnMarkerTap(const ProvincePtr& province,
                                        const Ref<ProvinceStatDisplay>& marker) {
    // Opened first, then closed again if the tap hit the selected province, because
    // SetCurrnetProvince has then cleared the selection.
    ShowPanel(true);
    SetCurrnetProvince(province);
    if (!_currnetProvince)
        ShowPanel(false);
    else
        _currentStatDisplay = marker;
}

// A fraction is noted before the checks, so it is tried once: three provinces of fraction 2 hand
// its king ball to _scale a single time.
void ProvinceUpgradeSystem::RegisterBall(int fraction) {
    if (std::ranges::find(_usedFraction, fraction) != _usedFraction.end()) return;
    _usedFraction.push_back(fraction);
    const WorldState* campaign = WorldState::Current.Get();
    if (!_scale || !campaign || fraction < 0 || size_t(fraction) >= campaign->Fractions.size())
        return;
    if (const Ref<MapBall>& ball = campaign->Fractions[size_t(fraction)].MainBall)
        _scale->AddHideable(ball->GetObject());
}

void ProvinceUpgradeSystem::SetCurrnetProvince(const ProvincePtr& province) {
    if (_currnetProvince && province == _currnetProvince) {
        Deselect();
        ShowPanel(false);
        return;
    }
    // The old province must lose its tint before the pointer moves on. The event comes after the
    // assignment, so a listener that asks CurrnetProvince gets the new one.
    if (_currnetProvince) Tint(_currnetProvince, -1);
    _currnetProvince = province;
    OnNewProvinceSet.Invoke(province);
    if (!province) return;
    Tint(province, 1);
    ShowPanel(true);
    if (CameraToRegion* camera = CameraToRegion::Instance.Get())
        camera->Zoom(CameraToRegion::Over(province->Pos()), camera->CamSize(), c_cameraSeconds,
                     nullptr, false, true);
}

// Leaves the panel as it is; both callers close it afterwards.
void ProvinceUpgradeSystem::Deselect() {
    if (_currnetProvince) Tint(_currnetProvince, -1);
    _currnetProvince = nullptr;
    OnNewProvinceSet.Invoke(nullptr);
}

void ProvinceUpgradeSystem::SetCurrentProvinceToNull() {
    Deselect();
    ShowPanel(false);
}

// Adds or subtracts _tagColor, so each +1 needs one -1 with the same value: a channel of 0.5 goes
// to 0.7 and back. The province must not be null.
void ProvinceUpgradeSystem::Tint(const ProvincePtr& province, float sign) {
    if (SpriteRenderer* sprite = province->ProvinceSprite.Get())
        sprite->color = sprite->color + _tagColor * sign;
}

void ProvinceUpgradeSystem::SetTargets(const ProvincePtr& province) {
    for (const Ref<ProvinceUpgrade>& upgrade : _upgrades)
        if (upgrade) upgrade->Target = province;
    if (!province) return;
    for (size_t i = 0; i < _upgrades.size() && i < _displays.size(); ++i) {
        if (!_upgrades[i] || !_displays[i]) continue;
        // NeedShow is asked once the loop above has set Target. Entries pair by index, so with
        // five upgrades and four displays the fifth gets a target but no button.
        const bool show = _upgrades[i]->NeedShow();
        _displays[i]->GetObject().SetActive(show);
        if (show) _displays[i]->UpdateInfo();
    }
}

void ProvinceUpgradeSystem::UpdateData() {
    if (_currentStatDisplay && _currnetProvince) _currentStatDisplay->SetProve(_currnetProvince);
}

// The walk ends at the first marker of another owner: for owners 0, 0, 3, 2 it repaints two and
// stops. It therefore needs the player's markers at the head of the list.
void ProvinceUpgradeSystem::UpdateSkin() {
    for (const Ref<ProvinceStatDisplay>& marker : _provinceButtons) {
        if (!marker || !marker->TargetProvince) continue;
        if (marker->TargetProvince->Fraction != c_player) return;
        marker->UpdateSkin(c_player);
    }
}

// Walks from the back, where the attack targets are. MakeMarker skips LastID, so this concerns
// provinces that fraction took after their markers were made: with LastID 6 and owners 0, 3, 6,
// the last is hidden, 3 is passed over and 0 ends the walk.
void ProvinceUpgradeSystem::UpdateEnemysSkins() {
    for (auto it = _provinceButtons.rbegin(); it != _provinceButtons.rend(); ++it) {
        const Ref<ProvinceStatDisplay>& marker = *it;
        if (!marker || !marker->TargetProvince) continue;
        if (marker->TargetProvince->Fraction == c_player) return;
        if (marker->TargetProvince->Fraction == LastID) marker->GetObject().SetActive(false);
    }
}

void ProvinceUpgradeSystem::ShowPanel(bool show) {
    _panelShown = show;
    if (_upgradeUI) _upgradeUI->SetGroup(show);
}
