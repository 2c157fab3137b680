/*
 * Decides where a fraction's king stands when provinces change hands. The loss handlers test
 * whether the fraction is down to its last province, then either hide the ball or let
 * GetOtherProvince strike the lost province from the list and draw a new seat. The front line
 * search and the attention call instead take the first fitting province, judged through
 * NeighboursInReach, with no random draw.
 */
#include "worldmap/AiHelper.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/NeiborHelper.h"
#include "worldmap/model/Region.h"

using Tamber::ProceduralLevels::NeiborHelper;

std::vector<ProvincePtr> AiHelper::NeighboursInReach(const Province& province) {
    if (!province.ParentRegion) return {};
    return NeiborHelper::GetProvinceNeiborInReach(*province.ParentRegion, province,
                                                  NeiborHelper::c_sortCount, c_segmentAngel,
                                                  NeiborHelper::c_distCountRule, 0);
}

// Compares addresses, so a copy of the province does not count; an id without a fraction gives
// false.
bool AiHelper::IsMainProvince(const Province& province) {
    const Fraction* owner = Fraction::ById(province.Fraction);
    return owner && owner->ProvinceWithKing.get() == &province;
}

// The count includes a just lost province that is still listed, so the test has to come before
// GetOtherProvince: with A and B listed and B lost, 2 means the king can go to A, while 1 after
// the removal would hide the ball.
bool AiHelper::FractionWithLastProvince(const Fraction& fraction) {
    return fraction.Provinces.size() < 2;
}

ProvincePtr AiHelper::GetOtherProvince(Fraction& fraction, const ProvincePtr& province) {
    std::vector<ProvincePtr>& provinces = fraction.Provinces;
    // The removal stays in effect after the call. From A, B, C with B lost the list becomes A, C
    // and the pick is 0 or 1; a province not listed removes nothing.
    if (auto it = std::find(provinces.begin(), provinces.end(), province); it != provinces.end())
        provinces.erase(it);
    if (provinces.empty()) return nullptr;
    const int pick = Engine::Current().GetRandom().Range(0, int(provinces.size()));
    return provinces[size_t(pick)];
}

void AiHelper::TryMoveEnemyKing(const Fraction& conquerorFaction, bool wasMainProvince,
                                Fraction& fractionUnderAttack,
                                const ProvincePtr& conqueredProvince) {
    if (!wasMainProvince) return;
    const bool hasBall = bool(fractionUnderAttack.MainBall);
    if (FractionWithLastProvince(fractionUnderAttack)) {
        if (!hasBall) return;
        HideBall(fractionUnderAttack);
        Log::Info(conquerorFaction.Name() + " conquering last province of " +
                  fractionUnderAttack.Name());
        return;
    }
    const ProvincePtr other = GetOtherProvince(fractionUnderAttack, conqueredProvince);
    if (!other) return;
    if (hasBall)
        Log::Info(conquerorFaction.Name() + " conquering main province of " +
                  fractionUnderAttack.Name() + ". They still have " +
                  std::to_string(fractionUnderAttack.Provinces.size()) + " provinces");
    fractionUnderAttack.SetAsMainProvince(other);
}

// Does not check that the lost province was the main one; the caller must know that.
void AiHelper::TryMoveKing(Fraction& fractionUnderAttack, const ProvincePtr& loosedProvince) {
    if (FractionWithLastProvince(fractionUnderAttack)) {
        HideBall(fractionUnderAttack);
        Log::Info(fractionUnderAttack.Name() + " loosed its last province");
        return;
    }
    Log::Info(fractionUnderAttack.Name() + " loosed its main province. They still have " +
              std::to_string(fractionUnderAttack.Provinces.size()) + " provinces");
    if (const ProvincePtr other = GetOtherProvince(fractionUnderAttack, loosedProvince))
        fractionUnderAttack.SetAsMainProvince(other);
}

void AiHelper::MoveKingToFrontline(int fractionID) {
    Fraction* fraction = Fraction::ById(fractionID);
    if (!fraction) return;
    const ProvincePtr& main = fraction->ProvinceWithKing;
    // A king already at the front stays; a fraction without a main province goes on to the search.
    if (main && TouchesOtherOwner(*main, fractionID)) return;
    for (const ProvincePtr& province : fraction->Provinces) {
        if (province == main || !TouchesOtherOwner(*province, fractionID)) continue;
        Log::Info("King of fraction " + fraction->Name() +
                  " was moved to frontline (Province: " + province->Name() + ")");
        fraction->SetAsMainProvince(province);
        return;
    }
    Log::Info("Cant find frontline for fraction " + fraction->Name() +
              ". Does this fraction own the whole world?");
}

void AiHelper::TryCallAttentionToLoosedProvince(const Province& loosedProvince,
                                                int looserFractionId, int /*winnerFractionId*/) {
    Fraction* looser = Fraction::ById(looserFractionId);
    if (!looser) return;
    for (const ProvincePtr& neighbour : NeighboursInReach(loosedProvince))
        if (neighbour->Fraction == looserFractionId) {
            looser->SetAsMainProvince(neighbour);
            return;
        }
}

// A province of nobody counts as another owner, since its id differs too. A province without a
// region has no neighbours and so does not count as front line.
bool AiHelper::TouchesOtherOwner(const Province& province, int owner) {
    const std::vector<ProvincePtr> neighbours = NeighboursInReach(province);
    return std::any_of(neighbours.begin(), neighbours.end(),
                       [owner](const ProvincePtr& p) { return p->Fraction != owner; });
}

void AiHelper::HideBall(const Fraction& fraction) {
    if (fraction.MainBall) fraction.MainBall->GetObject().SetActive(false);
}
