#include "worldmap/RegionFractionsSystem.h"

#include <algorithm>
#include <optional>

#include "economy/IncomeUpgrade.h"
#include "economy/Money.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "services/PopUpsManager.h"
#include "shell/RestartScene.h"
#include "skins/SkinSystem.h"
#include "worldmap/CampaignCamera.h"
#include "worldmap/GameNotification.h"
#include "worldmap/ProvinceBase.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/procedural/LevelGenerator.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace {
using Tamber::ProceduralLevels::LevelGenerator;
using Tamber::ProceduralLevels::NeiborHelper;

// A king's ball stands this far below its province's centre, so the province stays readable.
constexpr float c_ballDrop = 0.1f;

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}
}  // namespace

void RegionFractionsSystem::Awake() {
    // Listeners subscribe in their own creation or start, after this.
    OnRegionsStart.RemoveAll();
    Instance = this;
    Current = this;
    if (_popUpsManager) _popUpsManager->Init();
}

// A country already chosen counts as the tutorial's end, so a damaged "TUTOR_END" never opens the
// selection map over a chosen country.
void RegionFractionsSystem::Start() {
    SaveStore& saves = GetEngine().Saves();
    if (saves.LoadBool(WorldMapKeys::TutorEnd) || saves.LoadBool(WorldMapKeys::FracSelected))
        StartFractions();
    else
        StartRegionChoose();
}

void RegionFractionsSystem::StartRegionChoose() {
    GameStateManager::SetState(GameState::Region);
    InitRegions();
    OnRegionChooseStart.Invoke();
    SetActive(_zoomButton, true);
}

void RegionFractionsSystem::StartFractions() {
    // Every region load and every key the start touches go to the file in one write.
    SaveStore::Batch batch(GetEngine().Saves());
    SwitchToCampaignObjects();
    AppendVikings();
    InitRegions();
    GetSkinOfCapturedFraction();
    PlaceAll();
    if (_neiborsGenerator)
        _neiborsGenerator->GenerateNeibors(GetAllProvincesFromRegions(Regions), c_playerFraction);
    PlaceKingBalls();
    PlaceCamera();
    StartRoutine(OnRegionsStart.Invoke());
    if (Level::Current() == 0) StartFirstBattle();
}

void RegionFractionsSystem::SwitchToCampaignObjects() {
    SetActive(_worldRegions, false);
    SetActive(_gameRegions, true);
    SetActive(_shipsParent, true);
    SetActive(_zoomButton, true);
}

void RegionFractionsSystem::AppendVikings() {
    Fraction vikings;
    vikings.Pack = VikingPack;
    Fractions.push_back(std::move(vikings));
    Fractions.back().Init([] { return SkinSystem::GetSkin(c_playerFraction); });
    _vikingsAppended = true;
}

// A region whose record is already loaded in this visit keeps its state: initialising it again
// would drop its unsaved changes and list its provinces twice.
void RegionFractionsSystem::InitRegions() {
    std::vector<Ref<Region>> fresh;
    for (const Ref<Region>& region : Regions)
        if (region && region->SaveData.IsEmpty()) fresh.push_back(region);
    Region::InitAll(fresh);
}

void RegionFractionsSystem::GetSkinOfCapturedFraction() {
    SaveStore& saves = GetEngine().Saves();
    for (size_t id = 0; id + 1 < Fractions.size(); ++id) {
        const std::string key = WorldMapKeys::GiveFlag(Fractions[id].Name());
        if (saves.LoadBool(key, false, SaveSettings::Cached()))
            saves.SaveBool(key, false, SaveSettings::Cached());
    }
    saves.StoreCachedFile();
}

void RegionFractionsSystem::PlaceAll() {
    ShowInvasions();
    PlaceKings();
    GetEngine().Saves().StoreCachedFile();
}

void RegionFractionsSystem::ShowInvasions() {
    SaveStore& saves = GetEngine().Saves();
    const std::vector<Vector3> invaded =
        saves.LoadVector3List(WorldMapKeys::TakenFromPlayerProvs, {}, SaveSettings::Cached());
    saves.DeleteKey(WorldMapKeys::TakenFromPlayerProvs, SaveSettings::Cached());
    if (!GameNotification::Insatance) return;
    for (Vector3 point : invaded) GameNotification::Insatance->SetNotifInvadePlayerProvince(point);
}

// The stored name is the province where the king last stood; a king whose province was lost
// (or who never stood anywhere) goes to a random province of his country.
void RegionFractionsSystem::PlaceKings() {
    SaveStore& saves = GetEngine().Saves();
    for (Fraction& fraction : Fractions) {
        if (fraction.Provinces.empty()) continue;
        const std::string stored = saves.LoadString(WorldMapKeys::KingPosition(fraction.Name()), "",
                                                    SaveSettings::Cached());
        const auto found = std::ranges::find_if(
            fraction.Provinces, [&](const ProvincePtr& p) { return p->Name() == stored; });
        fraction.ProvinceWithKing =
            found != fraction.Provinces.end()
                ? *found
                : fraction.Provinces[size_t(GetRandom().Range(0, int(fraction.Provinces.size())))];
    }
}

// The vikings have no king's ball: their provinces are taken without a fight.
void RegionFractionsSystem::PlaceKingBalls() {
    for (size_t id = 0; id + 1 < Fractions.size(); ++id) PlaceMainBall(Fractions[id]);
}

// A reload from inside the game (after a capture without battle) opens without the zoom; the
// map after a battle opens over the province the battle was about.
void RegionFractionsSystem::PlaceCamera() {
    SaveStore& saves = GetEngine().Saves();
    const bool restarted = saves.LoadBool(WorldMapKeys::WasRestart);
    const ProvincePtr battle = TakeLastBattleProvince();
    if (_camera) {
        _camera->PlaceAtStart(Fractions.empty() ? Ref<MapBall>() : Fractions.front().MainBall,
                              battle ? std::optional(battle->Pos()) : std::nullopt);
        if (!restarted) _camera->OpeningZoom();
    }
    saves.SaveBool(WorldMapKeys::WasRestart, false);
}

// The province the last battle was about, forgotten as it is read; null when there was none.
ProvincePtr RegionFractionsSystem::TakeLastBattleProvince() {
    PreferenceStore& prefs = GetEngine().Prefs();
    if (!prefs.HasKey(WorldMapKeys::LastBattleProvince)) return nullptr;
    const std::string name = prefs.GetString(WorldMapKeys::LastBattleProvince);
    prefs.DeleteKey(WorldMapKeys::LastBattleProvince);
    for (const ProvincePtr& province : GetAllProvincesFromRegions(Regions))
        if (province->Name() == name) return province;
    return nullptr;
}

void RegionFractionsSystem::StartFirstBattle() {
    if (!_neiborsGenerator) return;
    const auto& targets = _neiborsGenerator->ProvinceTargets;
    if (targets.empty()) return;
    CallBattle(targets[size_t(GetRandom().Range(0, int(targets.size())))]);
}

void RegionFractionsSystem::CallBattle(const ProvincePtr& prov) {
    if (!prov) return;
    if (IsVikingProvince(*prov)) {
        CaptureWithoutBattle(prov);
        return;
    }
    _battleProvince = prov;
    GetEngine().Prefs().SetString(WorldMapKeys::LastBattleProvince, prov->Name());
    if (LevelGenerator::Instance) LevelGenerator::Instance->GenerateLevel(prov);
}

bool RegionFractionsSystem::IsVikingProvince(const Province& province) const {
    return _vikingsAppended && province.Fraction == int(Fractions.size()) - 1;
}

void RegionFractionsSystem::CaptureWithoutBattle(const ProvincePtr& prov) {
    RestartScene::CallLoadingScreen();
    const Ref<RegionFractionsSystem> self = this;
    auto takeIt = [self, prov] {
        if (self) self->TakeVikingProvince(prov);
    };
    if (_camera)
        _camera->MoveToCapture(prov->Pos(), std::move(takeIt));
    else
        takeIt();
}

void RegionFractionsSystem::TakeVikingProvince(const ProvincePtr& prov) {
    if (Fractions.empty()) return;
    Fraction& player = Fractions.front();
    // The land, the king's new place and the restart mark go to the file in one write; the
    // level, in the preferences, follows at the end of the frame, after the land.
    SaveStore::Batch oneWrite(GetEngine().Saves());
    LeaveOwner(*prov);
    if (prov->ParentRegion) prov->ParentRegion->SaveChanges(*prov, c_playerFraction);
    Paint(*prov, c_playerFraction);
    SaveProvinceSystem::Save();
    // The king stays where the player last advanced, also after the reload.
    player.SetAsMainProvince(prov);
    player.SetProvincePosition(prov);
    Level::SetCurrent(Level::Current() + 1);
    if (_income) Money::Add(Mathf::RoundToInt(_income->Value()));
    RestartScene::CallRestartSceneStatic();
}

void RegionFractionsSystem::TakeRegion(Region& region, Fraction& to) {
    const auto it = std::ranges::find_if(Fractions, [&](const Fraction& f) { return &f == &to; });
    if (it == Fractions.end()) return;
    const int a = int(it - Fractions.begin());
    std::vector<ProvincePtr> conquered;
    NeiborHelper::GetProvinceNeibors(region.Provinces, conquered, c_playerFraction);
    SaveStore& saves = GetEngine().Saves();
    for (const ProvincePtr& province : conquered) {
        const int previous = province->Fraction;
        if (LeaveOwner(*province))
            saves.SaveBool(WorldMapKeys::GiveFlag(Fractions[size_t(previous)].Name()), true);
        province->SetPowerLevel(0);
        province->SetIncomeLevel(0);
        if (province->ParentRegion) province->ParentRegion->SaveChanges(*province, a);
        // The king follows the conquest; the last conquered province is the one stored.
        to.SetAsMainProvince(province);
        to.SetProvincePosition(province);
    }
}

bool RegionFractionsSystem::LeaveOwner(const Province& province) {
    if (!IsFractionId(province.Fraction)) return false;
    std::vector<ProvincePtr>& owned = Fractions[size_t(province.Fraction)].Provinces;
    const size_t removed =
        std::erase_if(owned, [&](const ProvincePtr& p) { return p.get() == &province; });
    return removed > 0 && owned.empty();
}

void RegionFractionsSystem::HandOverProvince(const ProvincePtr& province, int to) {
    if (!province || !IsFractionId(to)) return;
    if (province->Fraction != to) {
        LeaveOwner(*province);
        if (province->ParentRegion) province->ParentRegion->SaveChanges(*province, to);
    }
    province->Fraction = to;
    Paint(*province, to);
}

void RegionFractionsSystem::PlaceMainBall(Fraction& frac) {
    if (frac.Provinces.empty() || !frac.ProvinceWithKing || !MainBallTemplate) return;
    SceneObject& object = GetObject().GetScene().Instantiate(
        MainBallTemplate, frac.ProvinceWithKing->Pos() - Vector3{0, c_ballDrop, 0});
    Transform& transform = object.GetTransform();
    transform.SetAngle(0);
    transform.SetLocalScale(transform.LocalScale() * _kingBallScale);
    RegionNode* ball = object.GetComponent<RegionNode>();
    frac.MainBall = ball;
    if (ball && frac.Pack) ball->SetPainter(frac.Pack->ComplectFromPack());
}

void RegionFractionsSystem::BreakCountry(Fraction& frac) {
    // The reset writes each record at once and leaves the lists to the next load.
    const std::vector<ProvincePtr> provinces = frac.Provinces;
    for (const ProvincePtr& province : provinces)
        if (province->ParentRegion) province->ParentRegion->SaveProvNuteral(*province);
    GetEngine().Saves().SaveBool(WorldMapKeys::GiveFlag(frac.Name()), true);
}

void RegionFractionsSystem::StartMapGame() {
    if (GameNotification::Insatance) GameNotification::Insatance->Activate();
}

std::vector<ProvincePtr> RegionFractionsSystem::GetAllProvincesFromRegions(
    std::span<const Ref<Region>> regions) {
    std::vector<ProvincePtr> provinces;
    for (const Ref<Region>& region : regions)
        if (region)
            provinces.insert(provinces.end(), region->Provinces.begin(), region->Provinces.end());
    return provinces;
}

void RegionFractionsSystem::GetAllRegions() {
    Regions.clear();
    for (Region* region : GetObject().GetScene().FindObjectsOfType<Region>())
        Regions.push_back(region);
}

void RegionFractionsSystem::RemBases() {
    for (const Ref<Region>& region : Regions)
        if (region) region->NodeBase = nullptr;
}
