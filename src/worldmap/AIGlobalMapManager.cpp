/*
 * Plays the world turn of the fractions the player does not control and saves its result.
 * BotTurnAsync notes where the kings stand, moves the player's king, lets PlayFraction handle one
 * id per frame and ends in WriteTurn; BotTurn makes the same moves in one call without saving.
 * Both carry one override cursor through the ids in ascending order.
 */
#include "worldmap/AIGlobalMapManager.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "worldmap/model/WorldState.h"
#include "worldmap/model/ZombieFractionIds.h"

namespace {
constexpr int c_player = 0;
constexpr int c_firstAiFraction = 1;
}  // namespace

void AIGlobalMapManager::Awake() {
    Instance = this;
    if (!_simpleLogic) _simpleLogic = &GetObject().AddComponent<SimpleLogic>();
    if (!_upgradeProvinces) _upgradeProvinces = &GetObject().AddComponent<BotProvinceUpgrade>();
}

void AIGlobalMapManager::BlockFromWorldTurn(int fraction) {
    if (!Instance || ZombieFractionIds::IsZombieFraction(fraction)) return;
    auto& blocked = Instance->BlockedFracs;
    if (std::find(blocked.begin(), blocked.end(), fraction) == blocked.end())
        blocked.push_back(fraction);
}

Routine AIGlobalMapManager::BotTurnAsync() {
    const Ref<AIGlobalMapManager> self = this;
    // Taken before the player's king moves, so that move is counted in the log too.
    const std::vector<ProvincePtr> kingsBefore = KingProvinces();
    MovePlayerKing();
    size_t overrideCursor = 0;
    const int end = EndOfMovingFractions();
    for (int fracId = c_firstAiFraction; fracId < end; ++fracId) {
        PlayFraction(fracId, overrideCursor);
        // With 6 fractions end is 5, so ids 1 to 4 play and the progress goes 0.25, 0.5, 0.75, 1.
        _turnProgress = float(fracId + 1 - c_firstAiFraction) / float(end - c_firstAiFraction);
        co_await Wait::Frame();
        // The object may be destroyed while the routine is suspended; leaving here touches no
        // member and writes nothing of the turn.
        if (!self) co_return;
    }
    co_await Wait::Frame();
    if (!self) co_return;
    WriteTurn(kingsBefore);
    _turnProgress = 1;
}

Routine AIGlobalMapManager::LiveBotTurnAsync() {
    if (Instance) co_await Instance->BotTurnAsync();
}

// One write of the save file for the whole turn: every dirty region written on its own would
// cost a crash-safe file write each, and a crash half-way would keep half a turn.
void AIGlobalMapManager::WriteTurn(const std::vector<ProvincePtr>& kingsBefore) {
    SaveStore::Batch batch(GetEngine().Saves());
    if (WorldState::Current) SaveFractionsToDisk(WorldState::Current->Fractions);
    SaveProvinceSystem::Save();
    const std::vector<ProvincePtr> kingsAfter = KingProvinces();
    size_t moved = 0;
    for (size_t i = 0; i < kingsAfter.size() && i < kingsBefore.size(); ++i)
        if (kingsAfter[i] != kingsBefore[i]) ++moved;
    Log::Info("AI turn: " + std::to_string(moved) + " of " + std::to_string(kingsAfter.size()) +
              " kings moved, their places saved");
}

std::vector<ProvincePtr> AIGlobalMapManager::KingProvinces() {
    std::vector<ProvincePtr> kings;
    if (WorldState::Current)
        for (const Fraction& fraction : WorldState::Current->Fractions)
            kings.push_back(fraction.ProvinceWithKing);
    return kings;
}

void AIGlobalMapManager::BotTurn() {
    MovePlayerKing();
    size_t overrideCursor = 0;
    for (int fracId = c_firstAiFraction; fracId < EndOfMovingFractions(); ++fracId)
        PlayFraction(fracId, overrideCursor);
    Log::Info("AI TURN");
}

void AIGlobalMapManager::SaveFractionsToDisk(const std::vector<Fraction>& fractions) {
    for (const Fraction& fraction : fractions)
        fraction.SaveProvinceWithKingToCash(SaveSettings::Cached());
    GetEngine().Saves().StoreCachedFile();
}

void AIGlobalMapManager::MovePlayerKing() {
    Fraction* player = Fraction::ById(c_player);
    // An empty list has no index to draw; with 3 provinces the pick is 0, 1 or 2 and may be the
    // current one.
    if (!player || player->Provinces.empty()) return;
    const int pick = Engine::Current().GetRandom().Range(0, int(player->Provinces.size()));
    player->ProvinceWithKing = player->Provinces[size_t(pick)];
}

int AIGlobalMapManager::EndOfMovingFractions() {
    // Without a world the result 0 keeps both loops, which start at 1, from reaching PlayFraction,
    // which reads the world unchecked.
    if (!WorldState::Current) return 0;
    return int(WorldState::Current->Fractions.size()) - 1;
}

// One fraction's failing move leaves the others theirs, and the turn is still written.
void AIGlobalMapManager::PlayFraction(int fracId, size_t& overrideCursor) {
    Fraction& fraction = WorldState::Current->Fractions[size_t(fracId)];
    // The cursor waits on one entry until its id comes up: with overrides for 4 and 5 it stays at
    // 0 through id 3. An entry out of order, such as 5 before 3, would leave 3 to the simple
    // logic.
    if (overrideCursor < _logicOverrideArray.size() &&
        _logicOverrideArray[overrideCursor].FractionIDToOverride == fracId) {
        // The entry is used up even when its logic is null, and that fraction then makes no move.
        AILogic* logic = _logicOverrideArray[overrideCursor++].LogicToOverride.Get();
        if (logic) SafeCall([&] { logic->Turn(fraction, fracId); });
        return;
    }
    if (_simpleLogic) SafeCall([&] { _simpleLogic->Turn(fraction, fracId); });
}
