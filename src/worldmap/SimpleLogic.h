// The move of an AI country on the world map: from its king it takes one random neighbouring
// province, whoever holds it, and the king follows; then it upgrades some of its provinces.
#pragma once

#include "worldmap/AILogic.h"

class SimpleLogic final : public AILogic {
public:
    void Turn(Fraction& fraction, int fracId) override;

private:
    static bool IsBlocked(int fracId);
    // The stored king if the fraction still lists it, else a random province of its list.
    ProvincePtr KingProvince(Fraction& fraction);
    // The player keeps their last province.
    static bool PlayerCanLoseProvince();
    static void Conquer(Fraction& fraction, int fracId, const ProvincePtr& target, int loser);
    // The next start of the map shows one invasion notice, at the last such capture. The note
    // goes into the copy of the save the turn writes once at its end, with the turn's captures.
    void NoteInvasion(const Province& target);
    static void Upgrade(Fraction& fraction, int fracId);
};
