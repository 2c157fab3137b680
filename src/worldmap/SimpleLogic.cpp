/*
 * Plays one turn for an AI country. The king's province fixes which neighbours are in reach, one
 * of them is drawn at random, and its owner decides whether the capture may go ahead. A capture is
 * recorded through the target's region before the king moves, and one from the player also leaves
 * an invasion note. Upgrades come last, so a turn that stops early makes none.
 */
#include "worldmap/SimpleLogic.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/store/SaveStore.h"
#include "worldmap/AIGlobalMapManager.h"
#include "worldmap/AiHelper.h"
#include "worldmap/BotProvinceUpgrade.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/WorldMapKeys.h"

namespace {
constexpr int c_player = 0;
}

void SimpleLogic::Turn(Fraction& fraction, int fracId) {
    // The empty check also protects KingProvince, which draws from this list and needs at least
    // one entry.
    if (fraction.Provinces.empty() || IsBlocked(fracId)) return;
    const ProvincePtr king = KingProvince(fraction);
    const std::vector<ProvincePtr> candidates = AiHelper::NeighboursInReach(*king);
    if (candidates.empty()) return;
    const ProvincePtr target = candidates[size_t(GetRandom().Range(0, int(candidates.size())))];
    // The former owner is read before Conquer records the new one, because the later steps still
    // need it.
    const int loser = target->Fraction;
    if (loser == c_player && !PlayerCanLoseProvince()) return;
    Conquer(fraction, fracId, target, loser);
    if (loser == c_player) NoteInvasion(*target);
    Upgrade(fraction, fracId);
}

bool SimpleLogic::IsBlocked(int fracId) {
    if (!AIGlobalMapManager::Instance) return false;
    const std::vector<int>& blocked = AIGlobalMapManager::Instance->BlockedFracs;
    return std::find(blocked.begin(), blocked.end(), fracId) != blocked.end();
}

ProvincePtr SimpleLogic::KingProvince(Fraction& fraction) {
    const std::vector<ProvincePtr>& provinces = fraction.Provinces;
    // The stored king may be unset or no longer listed; the replacement is stored, so later turns
    // start from it too.
    if (std::find(provinces.begin(), provinces.end(), fraction.ProvinceWithKing) == provinces.end())
        fraction.ProvinceWithKing = provinces[size_t(GetRandom().Range(0, int(provinces.size())))];
    return fraction.ProvinceWithKing;
}

// The lists keep provinces lost earlier in the turn, so what counts is what the player still
// holds: two captures in one turn must not take a player's last two provinces.
bool SimpleLogic::PlayerCanLoseProvince() {
    const Fraction* player = Fraction::ById(c_player);
    if (!player) return false;
    const Province* held = nullptr;
    for (const ProvincePtr& province : player->Provinces) {
        // Skips provinces already lost and a repeat of the one found. A list of A, A and a lost B
        // therefore counts as one province, and the answer is false.
        if (province->Fraction != c_player || province.get() == held) continue;
        if (held) return true;
        held = province.get();
    }
    return false;
}

// The province stays listed under its former owner until the map loads again.
void SimpleLogic::Conquer(Fraction& fraction, int fracId, const ProvincePtr& target, int loser) {
    target->ParentRegion->SaveChanges(*target, fracId);
    // A province the country already owns can be drawn too; then the king stays and no attention
    // is called.
    if (loser == fracId) return;
    AiHelper::TryCallAttentionToLoosedProvince(*target, loser, fracId);
    fraction.SetAsMainProvince(target);
}

void SimpleLogic::NoteInvasion(const Province& target) {
    GetEngine().Saves().SaveVector3List(WorldMapKeys::TakenFromPlayerProvs, {target.Pos()},
                                        SaveSettings::Cached());
}

void SimpleLogic::Upgrade(Fraction& fraction, int fracId) {
    if (AIGlobalMapManager::Instance && AIGlobalMapManager::Instance->_upgradeProvinces)
        AIGlobalMapManager::Instance->_upgradeProvinces->UpgradeFraction(fraction, fracId);
}
