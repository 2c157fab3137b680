/*
 * Settles which fraction holds a link and, on a tap, moves the player's king across it. Active
 * reads the current fractions of both ends and the stored owner, Decide turns them into an outcome
 * without touching any state but the random generator, and HandOver applies that outcome through
 * RegionFractionsSystem and stores the new owner. ShowStatus reads the stored value back, so it
 * has to follow HandOver.
 */
#include "worldmap/RegionLinker.h"

#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/store/SaveStore.h"
#include "worldmap/AiHelper.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/WorldMapKeys.h"
#include "worldmap/model/WorldState.h"
#include "worldmap/model/ZombieFractionIds.h"

namespace {
constexpr int c_playerFraction = 0;
constexpr int c_noOwner = -1;
// Links change hands only from this level on, so the first battles stay the player's own.
constexpr int c_firstLinkLevel = 2;
constexpr int c_weakPlayerProvinces = 2;

bool IsZombie(int fraction) {
    return ZombieFractionIds::IsZombieFraction(fraction);
}

// The key depends on the order of the ends: swapping ProvA and ProvB in the scene makes the link
// look up a different record and forget its owner.
std::string OwnerKey(const LinkProvTarget& a, const LinkProvTarget& b) {
    const ProvincePtr pa = a.GetProv(), pb = b.GetProv();
    return WorldMapKeys::LinkOwner(pa ? pa->Name() : "Empty", pb ? pb->Name() : "Empty");
}
}  // namespace

void RegionLinker::Awake() {
    const Ref<RegionLinker> self = this;
    // The subscription must come after RegionFractionsSystem::Awake, whose RemoveAll drops earlier
    // listeners. The captured Ref turns the callback into a no-op once this linker is gone.
    RegionFractionsSystem::OnRegionsStart.AddListener([self] {
        if (self) self->CheckProvinces();
    });
}

int RegionLinker::OwnerFraction() const {
    return GetEngine().Saves().LoadInt(OwnerKey(ProvA, ProvB), c_noOwner);
}

void RegionLinker::SetOwnerFraction(int owner) const {
    GetEngine().Saves().SaveInt(OwnerKey(ProvA, ProvB), owner);
}

void RegionLinker::Active() {
    const ProvincePtr a = ProvA.GetProv(), b = ProvB.GetProv();
    if (!a || !b) return;
    const int fA = a->Fraction, fB = b->Fraction;
    const bool playerSide = fA == c_playerFraction || fB == c_playerFraction;
    const bool zombieSide = IsZombie(fA) || IsZombie(fB);
    // A link between two other fractions, or any link below level 2, keeps its ends and its stored
    // owner; only the signs are refreshed.
    if ((playerSide || zombieSide) && Level::Current() >= c_firstLinkLevel)
        HandOver(Decide(fA, fB, OwnerFraction()));
    ShowStatus();
}

RegionLinker::Outcome RegionLinker::Decide(int fA, int fB, int storedOwner) const {
    const ProvincePtr a = ProvA.GetProv(), b = ProvB.GetProv();
    const Outcome aWins{fA, fB, b}, bWins{fB, fA, a};
    // With the player at both ends this is {0, 0, b}: the loser equals the new owner, so HandOver
    // counts no loss.
    const Outcome playerWins = fA == c_playerFraction ? aWins : bWins;
    const bool playerSide = fA == c_playerFraction || fB == c_playerFraction;
    const bool zombieSide = IsZombie(fA) || IsZombie(fB);
    if (!zombieSide) return playerWins;
    // Between two zombie ends A wins.
    if (!playerSide) return IsZombie(fA) ? aWins : bWins;
    // A player down to one province would be left with none if this end were lost.
    if (PlayerIsWeak()) return playerWins;
    // Between the player and the zombies the side that held the link last time loses it.
    if (storedOwner == fA && storedOwner != fB) return bWins;
    // Example: the player (0) holds A, zombie fraction 7 holds B and 7 is stored, so A wins and
    // the player gets both ends. With 0 stored, 7 would get them.
    if (storedOwner == fB && storedOwner != fA) return aWins;
    if (storedOwner == fA && storedOwner == fB) return {fA, std::nullopt, nullptr};
    // Reached when the stored owner is neither end, such as -1 for a link nobody has taken yet: an
    // even draw.
    return GetRandom().Value() > 0.5f ? aWins : bWins;
}

void RegionLinker::HandOver(const Outcome& outcome) const {
    RegionFractionsSystem* campaign = RegionFractionsSystem::Instance.Get();
    // Leaving here keeps the stored owner as it was, so the next decision starts from the same
    // record.
    if (!campaign || !campaign->IsFractionId(outcome.newOwner)) return;
    // The king moves while the lost province is still on its owner's list, from which the
    // king rule picks the new main province; an end that already was the new owner's is no loss.
    const bool lost = outcome.loser && *outcome.loser != outcome.newOwner &&
                      campaign->IsFractionId(*outcome.loser);
    if (lost) {
        Fraction& loser = campaign->Fractions[size_t(*outcome.loser)];
        if (loser.ProvinceWithKing == outcome.lostProvince)
            AiHelper::TryMoveEnemyKing(campaign->Fractions[size_t(outcome.newOwner)], true, loser,
                                       outcome.lostProvince);
    }
    // An end the new owner already holds is only repainted; the other one leaves its old owner's
    // list and is recorded anew.
    for (const ProvincePtr& province : {ProvA.GetProv(), ProvB.GetProv()})
        campaign->HandOverProvince(province, outcome.newOwner);
    SetOwnerFraction(outcome.newOwner);
}

void RegionLinker::ShowStatus() const {
    const int owner = OwnerFraction();
    ProvA.SetStatus(owner);
    ProvB.SetStatus(owner);
}

void RegionLinker::CheckProvinces() const {
    ProvA.CheckProv();
    ProvB.CheckProv();
}

bool RegionLinker::PlayerIsWeak() {
    return WorldState::PlayerProvinceCount() < c_weakPlayerProvinces;
}

// With -1 as the current owner, every player or zombie end qualifies.
bool RegionLinker::WantToConquerLink(const LinkProvTarget& target, int currentLinkOwner) {
    const ProvincePtr province = target.GetProv();
    if (!province) return false;
    const int owner = province->Fraction;
    return (owner == c_playerFraction || IsZombie(owner)) && owner != currentLinkOwner;
}

void RegionLinker::Check() {
    const ProvincePtr a = ProvA.GetProv(), b = ProvB.GetProv();
    WorldState* world = WorldState::Current.Get();
    if (!a || !b || !world || world->Fractions.empty()) return;
    if (a->Fraction != c_playerFraction || b->Fraction != c_playerFraction) return;
    Fraction& player = world->Fractions.front();
    if (!player.ProvinceWithKing) return;
    const Vector3 king = player.ProvinceWithKing->Pos();
    // The king's own end is at distance 0, so repeated taps send him back and forth; a tie goes to
    // A.
    const ProvincePtr far =
        Vector3::Distance(a->Pos(), king) >= Vector3::Distance(b->Pos(), king) ? a : b;
    player.ProvinceWithKing = far;
    if (CameraToRegion::Instance)
        CameraToRegion::Instance->Zoom(CameraToRegion::Over(far->Pos()),
                                       CameraToRegion::Instance->CamSize(), _tapCameraSpeed, {},
                                       false, false);
}
