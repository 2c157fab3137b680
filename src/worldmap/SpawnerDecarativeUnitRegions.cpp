/*
 * Places decorative balls once the regions have started and keeps them in _nodes until a battle
 * destroys them. The number per country follows from its province count, and each ball gets a
 * painter built from the shared face and hat plus the country's body skin. A skin update repaints
 * only the player's balls, which are found by the fraction id stored on each ball.
 */
#include "worldmap/SpawnerDecarativeUnitRegions.h"

#include <ranges>

#include "battle/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "skins/SkinSystem.h"
#include "skins/catalogue/FractionComplect.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/Fraction.h"
#include "worldmap/model/WorldState.h"

namespace {
constexpr int c_playerFraction = 0;
}  // namespace

void SpawnerDecarativeUnitRegions::Activate() {
    WorldState* campaign = WorldState::Current.Get();
    if (!campaign || !_ballTemplate) return;
    // The first battle starts with the map, before its start's listeners: its board shows the
    // battle alone.
    if (Tamber::Balance::GameManager::CurrentRegion) return;
    for (size_t id = 0; id < campaign->Fractions.size(); ++id)
        SpawnFor(campaign->Fractions[id], int(id));
    const Ref<SpawnerDecarativeUnitRegions> self = this;
    if (Tamber::Balance::GameManager::Instance)
        Tamber::Balance::GameManager::Instance->OnBattleStartEvent.AddListener([self] {
            if (self) self->DestroyBalls();
        });
    // Removing the old handle first keeps a single skin listener even if Activate runs again.
    SkinSystem::OnSkinUpdate.RemoveListener(_skinListener);
    _skinListener = SkinSystem::OnSkinUpdate.AddListener([self] {
        if (self) self->RepaintPlayerBalls();
    });
}

void SpawnerDecarativeUnitRegions::Awake() {
    // The listener holds a Ref and tests it, so it does nothing if the spawner has gone by the
    // time the event fires.
    RegionFractionsSystem::OnRegionsStart.AddListener(
        [self = Ref<SpawnerDecarativeUnitRegions>(this)] {
            if (self) self->Activate();
        });
}

// The skin event outlives the scene.
void SpawnerDecarativeUnitRegions::OnDestroy() {
    SkinSystem::OnSkinUpdate.RemoveListener(_skinListener);
}

void SpawnerDecarativeUnitRegions::SpawnFor(const Fraction& fraction, int id) {
    // Integer division: 47 provinces give 4, so 3 attempts follow, while 19 give 1 and the country
    // is skipped.
    const int balls = int(fraction.Provinces.size()) / c_provincesPerBall;
    if (balls < 2) return;
    // An attempt that picks the king's province is lost, so a country may get fewer balls.
    for (int attempt = 0; attempt < balls - 1; ++attempt) {
        // Draws are independent, so two balls can land on the same province.
        const ProvincePtr& province =
            fraction.Provinces[size_t(GetRandom().Range(0, int(fraction.Provinces.size())))];
        if (province != fraction.ProvinceWithKing) Place(province, fraction, id);
    }
}

void SpawnerDecarativeUnitRegions::Place(const ProvincePtr& province, const Fraction& fraction,
                                         int id) {
    Scene& scene = GetObject().GetScene();
    SceneObject& object =
        scene.Instantiate(_ballTemplate, province->Pos() - Vector3{0, c_ballDrop, 0});
    object.GetTransform().SetAngle(0);
    // Multiplies the template's own scale instead of replacing it, so the template's proportions
    // are kept.
    object.GetTransform().SetLocalScale(object.GetTransform().LocalScale() * c_ballScale);
    RegionNode* ball = object.GetComponent<RegionNode>();
    if (!ball) return;
    // RepaintPlayerBalls later picks out the player's balls by this id.
    ball->SetFraction(id);
    Paint(*ball, fraction);
    _nodes.push_back(ball);
}

void SpawnerDecarativeUnitRegions::Paint(RegionNode& ball, const Fraction& fraction) const {
    auto painter = std::make_shared<FractionComplect>();
    painter->SetFractionFace(_faceSkin);
    painter->SetFractionHat(_hatSkin);
    // A country without a pack still gets the face and the hat, but no body skin is set.
    if (fraction.Pack) painter->SetFractionSkin(fraction.Pack->BodyPackSkin);
    ball.SetPainter(std::move(painter));
}

void SpawnerDecarativeUnitRegions::DestroyBalls() {
    for (const Ref<RegionNode>& ball : std::views::reverse(_nodes))
        if (ball) GetObject().GetScene().Destroy(ball->GetObject());
    _nodes.clear();
}

void SpawnerDecarativeUnitRegions::RepaintPlayerBalls() {
    const WorldState* campaign = WorldState::Current.Get();
    // The front entry is fraction 0, the player, so the list must not be empty.
    if (!campaign || campaign->Fractions.empty()) return;
    for (const Ref<RegionNode>& ball : _nodes)
        if (ball && ball->Fraction() == c_playerFraction) Paint(*ball, campaign->Fractions.front());
}
