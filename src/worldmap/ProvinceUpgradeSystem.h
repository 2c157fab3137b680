// The province upgrades of the world map: a marker on each of the player's provinces and on each
// province the player can attack, showing its owner and levels; a tap on one of the player's
// markers selects the province (tinted, the camera brought to it) and opens the upgrade panel
// with a button per upgrade; a second tap, the panel's close control or a battle closes it.
#pragma once

#include <vector>

#include "economy/IProvincePanel.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "worldmap/model/LazyEvent.h"
#include "worldmap/model/Province.h"

class CanvasGroupShowUp;
class ProvinceStatDisplay;
class ProvinceUpgrade;
class ScaleRegionBallsSystem;
class SceneObject;
class UpgradeDisplayer;
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

class ProvinceUpgradeSystem final : public Component, public IProvincePanel {
public:
    static constexpr float c_markerLift = 0.1f;
    static constexpr float c_cameraSeconds = 0.6f;

    // The fraction count when the system was made: the id the vikings get when the campaign
    // appends them. Their provinces get no marker.
    static inline int LastID = 0;

    // Set in the scene.
    ObjectTemplate _provinceButton;
    Ref<SceneObject> _stateParent;
    Ref<CanvasGroupShowUp> _upgradeUI;
    Ref<Tamber::ProceduralLevels::ProvinceNeibors> _neibor;
    Ref<ScaleRegionBallsSystem> _scale;
    std::vector<Ref<ProvinceUpgrade>> _upgrades;
    std::vector<Ref<UpgradeDisplayer>> _displays;  // entry i is the button of upgrade i
    Color _tagColor{0.2f, 0.2f, 0.2f, 0};
    // The map's ready event, which the scene hands over before the system wakes; it builds the
    // markers.
    LazyEvent* _onRegionsStart = nullptr;

    Event<const ProvincePtr&> OnNewProvinceSet;

    // Builds the markers.
    void Generate();
    const ProvincePtr& CurrnetProvince() const override { return _currnetProvince; }
    void SetCurrnetProvince(const ProvincePtr& province);
    // The panel's close control.
    void SetCurrentProvinceToNull();
    // Shows the selected province's new levels on its marker.
    void UpdateData();
    // Repaints the player's markers in the player's new skin.
    void UpdateSkin();
    // Hides the markers of the vikings' provinces.
    void UpdateEnemysSkins();

    const std::vector<Ref<ProvinceStatDisplay>>& Markers() const { return _provinceButtons; }
    size_t MarkerCount() const override { return _provinceButtons.size(); }
    // The upgrade panel is showing.
    bool PanelShown() const override { return _panelShown; }

private:
    void Awake() override;
    void OnDestroy() override;
    void MakeMarker(const ProvincePtr& province);
    void OnMarkerTap(const ProvincePtr& province, const Ref<ProvinceStatDisplay>& marker);
    void Deselect();
    void Tint(const ProvincePtr& province, float sign);
    void SetTargets(const ProvincePtr& province);
    void ShowPanel(bool show);
    void RegisterBall(int fraction);

    Ref<ProvinceStatDisplay> _currentStatDisplay;
    ProvincePtr _currnetProvince;
    std::vector<int> _usedFraction;
    std::vector<Ref<ProvinceStatDisplay>> _provinceButtons;
    ListenerHandle _onSkin;
    bool _panelShown = false;
};
