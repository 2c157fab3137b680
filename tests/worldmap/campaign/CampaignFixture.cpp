/*
 * Builds a small campaign on top of the battle scene and lets a test open it, reload it and reach
 * its parts. The test describes the world in plain fields such as the countries, map, links and
 * income, and the scene builder reads them on each load, so a change counts from the next load.
 * Open() saves whether a country was chosen and then reloads; the build makes the fractions, then
 * the regions, then the links that look regions up by name. Static state is reset both before and
 * after a test, because it outlives the engine's scenes.
 */
#include "CampaignFixture.h"

#include <filesystem>

#include "battle/BattleFixture.h"
#include "economy/IncomeUpgrade.h"
#include "platform/assets/Resources.h"
#include "platform/render/Camera.h"
#include "platform/store/SaveStore.h"
#include "scenes/RegionsScene.h"
#include "skins/SkinSystem.h"
#include "skins/catalogue/SkinArray.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/CampaignCamera.h"
#include "worldmap/GameNotification.h"
#include "worldmap/PlayerSkinRepaint.h"
#include "worldmap/RegionLinker.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/procedural/LevelGenerator.h"
#include "worldmap/procedural/ProvinceNeibors.h"

namespace {

// Pays a fixed sum per conquest, whatever the player owns.
class FixedIncome final : public IncomeUpgrade {
public:
    // Zero until the scene builder copies the fixture's income into it.
    float value = 0;
    float Value() const override { return value; }
};

// Four steps up pass campaign, worldmap and tests and reach the project root, so the path depends
// on how deep this file lies.
std::filesystem::path GameAssets() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path() /
           "assets";
}

// The match is exact and the first region of that name wins. A misspelt name in a plan throws here
// and so stops the build at once, with the name in the message.
Region& FindRegion(const RegionFractionsSystem& campaign, const std::string& name) {
    for (const Ref<Region>& region : campaign.Regions)
        if (region->Name() == name) return *region;
    throw GameError("No region " + name);
}

}  // namespace

CampaignFixture::CampaignFixture() {
    if (Resources::Root() != GameAssets()) Resources::SetRoot(GameAssets());
    SkinArray::Unload();
    Tamber::Balance::GameManager::CurrentRegion = nullptr;
    // The builder captures this fixture, so no load may run after the fixture is gone.
    engine.Scenes().Register(c_sceneName, 1, [this](Engine&) { BuildScene(); });
}

CampaignFixture::~CampaignFixture() {
    RegionFractionsSystem::OnRegionsStart.RemoveAll();
    SkinSystem::OnSkinUpdate.RemoveAllListeners();
    SkinArray::Unload();
    CameraToRegion::IsCameraZoom = false;
    Tamber::Balance::GameManager::CurrentRegion = nullptr;
}

void CampaignFixture::Open(bool countryChosen) {
    // The flag is saved before the load, so the campaign's start already finds it.
    engine.Saves().SaveBool(WorldMapKeys::TutorEnd, countryChosen);
    Reload();
}

// The load takes effect at the end of a frame; the controller starts in the next one.
void CampaignFixture::Reload() {
    // The saves are left alone, so a reload carries on from what was stored. References taken from
    // the old scene must be fetched again afterwards.
    engine.Scenes().LoadScene(c_sceneName);
    Frames(2);
}

void CampaignFixture::BuildScene() {
    Scene& scene = engine.GetScene();
    // The scope stays open to the end of the build, so the references below are all assigned
    // inside it.
    Scene::ConstructionScope construction(scene);
    BattleScene::Parts parts = BattleScene::Build(engine, BattleFixture::TestSettings());
    RegionFractionsSystem& campaign = *parts.regions;
    SceneObject& skins = scene.CreateObject("Skins");
    skins.AddComponent<SkinArray>();
    // The battle scene may already hold a skin system, and a second one is not added beside it.
    if (!scene.FindObjectOfType<SkinSystem>()) skins.AddComponent<SkinSystem>();
    MakeFractions(campaign);
    MakeMap(campaign);
    const CampaignSettings settings;
    campaign.MainBallTemplate = RegionsScene::KingBall(settings);
    auto& cameraMoves = parts.camera->GetObject().AddComponent<CampaignCamera>();
    cameraMoves.MainCam = parts.camera->GetComponent<CameraToRegion>();
    campaign._camera = &cameraMoves;
    auto& fixedIncome = campaign.GetObject().AddComponent<FixedIncome>();
    fixedIncome.value = income;
    campaign._income = &fixedIncome;
    auto& targets = scene.CreateObject("Attack Targets")
                        .AddComponent<Tamber::ProceduralLevels::ProvinceNeibors>();
    targets.ProvBase = RegionsScene::AttackButton(settings);
    targets._flagOffset = RegionsScene::AttackMarker(settings);
    campaign._neiborsGenerator = &targets;
    // Choosing an attack target starts the battle through this listener. It holds the campaign by
    // reference, which works because both belong to the same scene.
    targets.OnAttack.AddListener(
        [&campaign](const ProvincePtr& province) { campaign.CallBattle(province); });
    campaign.GetObject().AddComponent<PlayerSkinRepaint>()._neiborsGenerator = &targets;
    _targets = &targets;
    MakeLinks(campaign, targets);
    scene.CreateObject("Level Generator").AddComponent<Tamber::ProceduralLevels::LevelGenerator>();
    auto& notices = scene.CreateObject("Notifications").AddComponent<GameNotification>();
    notices._mapMarkTemplate = RegionsScene::InvasionMark(settings);
    _notices = &notices;
    // The test's own additions come last, when regions, links and targets are all there to be
    // used.
    if (addToScene) addToScene(scene, campaign);
}

void CampaignFixture::MakeFractions(RegionFractionsSystem& campaign) {
    // Ids start at 1, so there is one slot more than there are countries: three countries give
    // four slots, and slot 0 keeps no pack. c_player must be within that range.
    campaign.Fractions.resize(size_t(countries) + 1);
    campaign.Fractions[c_player].IsPlayer = true;
    for (int id = 1; id <= countries; ++id) {
        auto body = std::make_shared<BodySkin>();
        body->FractionColor = CountryColor(id);
        auto pack = std::make_shared<SkinPack>();
        pack->Name = "Country " + std::to_string(id);
        pack->BodyPackSkin = body;
        campaign.Fractions[size_t(id)].Pack = pack;
    }
    // The Vikings stand outside the list of fractions and get a name but no body skin.
    auto vikings = std::make_shared<SkinPack>();
    vikings->Name = "Vikings";
    campaign.VikingPack = vikings;
}

void CampaignFixture::MakeMap(RegionFractionsSystem& campaign) {
    HandMadeMap hand(engine.GetScene());
    // Regions keep the order of the plan, so an index into the map is also an index into the
    // campaign's regions. Starting j at i + 1 below joins each pair once: three regions give the
    // borders 0-1, 0-2 and 1-2.
    for (const RegionPlan& plan : map)
        campaign.Regions.push_back(&hand.AddRegion(plan.name, plan.spots));
    // Every region touches every other: the battle area may reach across them.
    for (size_t i = 0; i < campaign.Regions.size(); ++i)
        for (size_t j = i + 1; j < campaign.Regions.size(); ++j)
            HandMadeMap::Border(*campaign.Regions[i], *campaign.Regions[j]);
}

void CampaignFixture::MakeLinks(RegionFractionsSystem& campaign,
                                Tamber::ProceduralLevels::ProvinceNeibors& targets) {
    Scene& scene = engine.GetScene();
    for (const LinkPlan& plan : links) {
        SceneObject& object = scene.CreateObject("Link");
        auto& link = object.AddComponent<RegionLinker>();
        // Each end names a region, a province in it and its own lock and open objects. Those hang
        // under the link's object and so share its life.
        link.ProvA = {&FindRegion(campaign, plan.regionA), plan.provinceA,
                      &scene.CreateObject("Lock A", &object),
                      &scene.CreateObject("Open A", &object)};
        link.ProvB = {&FindRegion(campaign, plan.regionB), plan.provinceB,
                      &scene.CreateObject("Lock B", &object),
                      &scene.CreateObject("Open B", &object)};
        targets.Linkers.push_back(link);
    }
}

RegionLinker& CampaignFixture::Link(size_t index) {
    // The index follows the order of the link plan, and at() refuses one past its end.
    return *Targets().Linkers.at(index);
}

Region& CampaignFixture::RegionNamed(const std::string& name) {
    return FindRegion(Campaign(), name);
}

Color CampaignFixture::CountryColor(int fraction) const {
    // Red rises and blue falls by 0.1 per id: country 1 is (0.1, 0.5, 0.9) and country 2 is (0.2,
    // 0.5, 0.8). The colours differ and stay within 0 to 1 up to id 10.
    return {0.1f * float(fraction), 0.5f, 1 - 0.1f * float(fraction), 1};
}
