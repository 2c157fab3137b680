#include "events/NukeSystem.h"

#include "ads/AdRequest.h"
#include "ads/AdsWork.h"
#include "events/NukeTargetBase.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/SaveStore.h"
#include "platform/ui/CanvasGroupShowUp.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "worldmap/model/WorldState.h"
#include "worldmap/procedural/ProvinceNeibors.h"

using DrovaneGames::DrovaneAds::AdRequest;
using DrovaneGames::DrovaneAds::AdsWork;
using Tamber::ProceduralLevels::NeiborHelper;

namespace {
// The strike's reach: the nearest provinces around the target, a little more spread out than
// an attack's neighbours.
constexpr int c_sortCount = 10;
constexpr float c_segmentAngel = 25;
constexpr int c_distCountRule = 4;
// The blast at the centre of the screen stands this far in front of the camera.
constexpr float c_centreDepth = 10;

void Paint(const Province& province, Color color) {
    if (province.ProvinceSprite) province.ProvinceSprite->color = color;
}
}  // namespace

void NukeSystem::Awake() {
    Instance = this;
}

bool NukeSystem::UseOnce() const {
    return Engine::Current().Saves().LoadBool(c_useOnceKey);
}

// The free strike counts as used once it has struck, not when it is armed: a strike cancelled
// or lost to a quit before it lands leaves it free.
void NukeSystem::SwitchMode() {
    if (!UseOnce()) {
        GoNukeMode();
        return;
    }
    if (_isNukeMode || !AdsWork::Manager) return;
    auto request = std::make_shared<AdRequest>(c_rewardPlacement);
    const Ref<NukeSystem> self = this;
    request->OnReward += [self] {
        if (self) self->GoNukeMode();
    };
    AdsWork::Manager->CallReward(std::move(request));
}

void NukeSystem::GoNukeMode() {
    _isNukeMode = true;
    if (_overlay) _overlay->SetGroup(true);
    if (_nukeTargets.empty()) MakeTargets();
    ShowAttackButtons(false);
    ShowTargets(true);
}

void NukeSystem::MakeTargets() {
    if (!_neibor || !_nukeTarget) return;
    Scene& scene = GetObject().GetScene();
    for (const Ref<ProvinceBase>& button : _neibor->ProvButtons) {
        if (!button || !button->TargetProvince) continue;
        const ProvincePtr province = button->TargetProvince;
        SceneObject& object =
            scene.Instantiate(_nukeTarget, button->GetTransform().Position(), &GetObject());
        object.GetTransform().SetAngle(0);
        // Named after its province, so a script can tap the marker of a chosen one.
        object.SetName("Nuke Target " + province->Name());
        _nukeTargets.push_back(&object);
        NukeTargetBase* target = object.GetComponent<NukeTargetBase>();
        if (!target) throw GameError("The nuke target template has no NukeTargetBase");
        target->TargetProvince = province;
        target->Action = [this, province] { SelectTarget(province); };
    }
}

void NukeSystem::SelectTarget(const ProvincePtr& province) {
    Highlight(false);
    _actualTarget = province;
    Highlight(true);
    if (_nukeMenu) _nukeMenu->SetActive(true);
}

// The highlight is added to the province's own colour, which comes back exactly when it goes,
// so every province ends with the colour it had before nuke mode.
void NukeSystem::Highlight(bool on) {
    if (!_actualTarget || !_actualTarget->ProvinceSprite) return;
    Color& color = _actualTarget->ProvinceSprite->color;
    if (on) _colorBeforeHighlight = color;
    color = on ? color + _tagColor : _colorBeforeHighlight;
}

void NukeSystem::GoNormalMode() {
    if (_overlay) _overlay->SetGroup(false);
    Highlight(false);
    _isNukeMode = false;
    ShowTargets(false);
    if (_nukeMenu) _nukeMenu->SetActive(false);
    _actualTarget = nullptr;
    ShowAttackButtons(true);
}

void NukeSystem::ShowAttackButtons(bool show) {
    if (!_neibor) return;
    for (const Ref<ProvinceBase>& button : _neibor->ProvButtons)
        if (button) button->GetObject().SetActive(show);
}

void NukeSystem::ShowTargets(bool show) {
    for (const Ref<SceneObject>& target : _nukeTargets)
        if (target) target->SetActive(show);
}

// One write holds the strike and the spent free strike, so a quit right after keeps both.
void NukeSystem::NukeActual() {
    const ProvincePtr target = _actualTarget;
    if (!target) return;
    {
        SaveStore::Batch batch(GetEngine().Saves());
        NukeProv(target, false);
        GetEngine().Saves().SaveBool(c_useOnceKey, true);
        SaveProvinceSystem::Save();
    }
    _lastStruck = target;
    GoNormalMode();
    Paint(*target, Color::White());
    OnNuke.Invoke();
}

void NukeSystem::NukeProv(const ProvincePtr& prov, bool callNukeEvent) {
    std::vector<ProvincePtr> nuked;
    NukeProv(prov, nuked, callNukeEvent);
}

void NukeSystem::NukeProv(const ProvincePtr& prov, std::vector<ProvincePtr>& allNukedProvinces,
                          bool callNukeEvent) {
    allNukedProvinces.clear();
    if (!prov) return;
    RegionFractionsSystem* campaign = RegionFractionsSystem::Instance.Get();
    const int vikings = VikingFraction();
    NukePos(prov->Pos());
    HideKing(*prov);
    WipeLevels(*prov);
    allNukedProvinces.push_back(prov);
    for (const ProvincePtr& neighbour : StrikeNeighbours(*prov)) {
        WipeLevels(*neighbour);
        if (neighbour->Fraction == RegionFractionsSystem::c_playerFraction) continue;
        HideKing(*neighbour);
        if (campaign) campaign->HandOverProvince(neighbour, vikings);
        Paint(*neighbour, Color::White());
        allNukedProvinces.push_back(neighbour);
    }
    if (campaign) campaign->HandOverProvince(prov, vikings);
    Paint(*prov, Color::White());
    OnLevelsWiped.Invoke();
    if (callNukeEvent) OnNuke.Invoke();
}

std::vector<ProvincePtr> NukeSystem::StrikeNeighbours(const Province& prov) {
    if (!prov.ParentRegion) return {};
    const std::vector<ProvincePtr> around =
        NeiborHelper::GetAllProvincesFromRegionAndNeigbourRegions(*prov.ParentRegion);
    return NeiborHelper::GetProvinceNeibor(around, prov, c_sortCount, c_segmentAngel,
                                           c_distCountRule, 0);
}

void NukeSystem::NukePos(Vector3 pos) {
    if (!_nukeFx) return;
    GetObject().GetScene().Instantiate(_nukeFx, pos).GetTransform().SetAngle(0);
}

void NukeSystem::NukeCenter() {
    const Camera* camera = Camera::Main(GetEngine());
    if (!camera) return;
    const Vector3 forward{0, 0, 1};
    NukePos(camera->ViewportToWorldPoint({0.5f, 0.5f, 0.5f}) + forward * c_centreDepth);
}

// A king whose province is struck leaves the map with it.
void NukeSystem::HideKing(const Province& province) {
    Fraction* owner = Fraction::ById(province.Fraction);
    if (!owner || owner->ProvinceWithKing.get() != &province || !owner->MainBall) return;
    owner->MainBall->GetObject().SetActive(false);
}

// The counters live in the region's record; the record is marked so the next save writes them
// even where no owner changes.
void NukeSystem::WipeLevels(Province& province) {
    province.SetPowerLevel(0);
    province.SetIncomeLevel(0);
    if (province.ParentRegion) province.ParentRegion->SaveData.IsDirty = true;
}

int NukeSystem::VikingFraction() const {
    const WorldState* world = WorldState::Current.Get();
    return world ? int(world->Fractions.size()) - 1 : -1;
}
