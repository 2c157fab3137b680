// The campaign controller of the world map: owns the fraction list and the regions, rebuilds the
// map from the stores when the scene starts (or opens the country selection on the first run),
// places the kings, offers the attack targets, starts a battle when the player attacks (or takes
// a viking province at once) and hands the conquered provinces over after a won battle.
#pragma once

#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Scene.h"
#include "skins/catalogue/SkinPack.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/LazyEvent.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/WorldState.h"

class CampaignCamera;
class IncomeUpgrade;
class PopUpsManager;
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

class RegionFractionsSystem final : public WorldState {
public:
    static inline Ref<RegionFractionsSystem> Instance;
    // Fired once the campaign start is complete: the map is ready for its other objects.
    static inline LazyEvent OnRegionsStart;
    // Bound in the scene: the country selection opens, its balls come out on the map.
    Event<> OnRegionChooseStart;

    // Set in the scene.
    ObjectTemplate MainBallTemplate;  // the king's ball; carries a RegionNode
    SkinPackPtr VikingPack;
    Ref<CampaignCamera> _camera;  // the camera's moves at the start and on a capture
    Ref<PopUpsManager> _popUpsManager;
    Ref<Tamber::ProceduralLevels::ProvinceNeibors> _neiborsGenerator;
    Ref<IncomeUpgrade> _income;
    Ref<SceneObject> _gameRegions;
    Ref<SceneObject> _shipsParent;
    Ref<SceneObject> _worldRegions;
    Ref<SceneObject> _zoomButton;
    // Designer value: the king balls' share of their template's scale.
    float _kingBallScale = 0.3f;

    // The two start modes: the country selection on the first run, the campaign afterwards.
    void StartRegionChoose();
    void StartFractions();
    // The player attacks `prov`: a viking province is taken at once and the scene reloads;
    // any other one becomes the centre of a battle.
    void CallBattle(const ProvincePtr& prov);
    // Hands the player's frontier inside `region` to `to`; nothing when `to` is not in the list.
    void TakeRegion(Region& region, Fraction& to);
    // The king's ball of `frac` on its king's province; nothing when it owns no province.
    void PlaceMainBall(Fraction& frac);
    // Every province of `frac` becomes nobody's, written at once; the fraction is wiped out.
    void BreakCountry(Fraction& frac);
    // Shows the invasion notices that waited for the map.
    void StartMapGame();
    // Every province of the regions, region by region, each in its own order.
    static std::vector<ProvincePtr> GetAllProvincesFromRegions(
        std::span<const Ref<Region>> regions);
    // Campaign start steps: invasion notices and the kings' provinces; the give-flags cleared.
    void PlaceAll();
    void GetSkinOfCapturedFraction();
    // Authoring: every region of the scene; no region keeps a clickable base.
    void GetAllRegions();
    void RemBases();

    // Gives a province to `to` as a link does: it leaves its previous owner's list, is recorded
    // for `to` (when it was not already `to`'s) and takes `to`'s colour.
    void HandOverProvince(const ProvincePtr& province, int to);

    void Awake() override;
    void Start() override;

private:
    bool IsVikingProvince(const Province& province) const;
    void SwitchToCampaignObjects();
    void AppendVikings();
    void InitRegions();
    void ShowInvasions();
    void PlaceKings();
    void PlaceKingBalls();
    void PlaceCamera();
    void StartFirstBattle();
    void CaptureWithoutBattle(const ProvincePtr& prov);
    void TakeVikingProvince(const ProvincePtr& prov);
    // Takes the province out of its owner's list; true when that emptied the list.
    bool LeaveOwner(const Province& province);

    bool _vikingsAppended = false;
};
