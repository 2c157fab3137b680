// The king rules of the world map: what happens to a fraction's king when it loses its main or
// its last province, and how a king is brought to the front line. Shared by the AI countries,
// the zombies, the region links and the map events.
#pragma once

#include <vector>

#include "worldmap/model/Fraction.h"
#include "worldmap/model/Province.h"

class AiHelper {
public:
    // The neighbour query of the AI's attacks and the king moves: neighbours at least 25 degrees
    // apart among the province's region and the regions around it.
    static constexpr float c_segmentAngel = 25;

    // The province's neighbours by that query; none when it has no region.
    static std::vector<ProvincePtr> NeighboursInReach(const Province& province);

    // The province is the main province of its owner.
    static bool IsMainProvince(const Province& province);
    // The fraction owns fewer than 2 provinces.
    static bool FractionWithLastProvince(const Fraction& fraction);
    // Takes `province` out of the fraction's list and returns a uniformly random province of what
    // is left (null when nothing is).
    static ProvincePtr GetOtherProvince(Fraction& fraction, const ProvincePtr& province);

    // After `conqueredProvince` was taken from `fractionUnderAttack`: when it was the main
    // province, the king moves to another of its provinces, or its ball is hidden when that was
    // the last one.
    static void TryMoveEnemyKing(const Fraction& conquerorFaction, bool wasMainProvince,
                                 Fraction& fractionUnderAttack,
                                 const ProvincePtr& conqueredProvince);
    // After the fraction lost its main province: the king moves to another of its provinces, or
    // its ball is hidden when that was the last one.
    static void TryMoveKing(Fraction& fractionUnderAttack, const ProvincePtr& loosedProvince);
    // Makes sure the fraction's king stands on a province that touches another owner.
    static void MoveKingToFrontline(int fractionID);
    // The loser's king comes to its first province next to the one it lost. Nobody (-1) has no
    // king; the winner does not matter.
    static void TryCallAttentionToLoosedProvince(const Province& loosedProvince,
                                                 int looserFractionId, int winnerFractionId);

private:
    static bool TouchesOtherOwner(const Province& province, int owner);
    static void HideBall(const Fraction& fraction);
};
