/*
 * Recounts the nodes per fraction and tests the outcome when a node changes owner. Node events
 * lead to RecountAndNotify, which refills the shared GameManager::FractionCount and raises the
 * manager's OnFractionChange, whose listener runs GameStatusCheck. An open outcome that hangs on
 * enemy units is tested again on a timer.
 */
#include "battle/StatsGameManger.h"

#include "battle/GameManager.h"
#include "battle/Node.h"
#include "battle/PoolUnits.h"

namespace Tamber::Balance {

namespace {
constexpr int c_player = 0;
constexpr int c_neutral = -1;
constexpr double c_checkPeriod = 0.4;
}  // namespace

void StatsGameManger::StartStage() {
    if (!_manager) return;
    CountStartingNodes();
    // Listening before the first RecountAndNotify puts the opening state through the outcome test
    // too.
    _manager->OnFractionChange.AddListener(
        [this](const FractionCountTable& table) { GameStatusCheck(table); });
    RecountAndNotify();
}

void StatsGameManger::CountStartingNodes() {
    for (const Ref<Node>& node : _manager->Nodes) {
        if (!node) continue;
        node->OnFractionChange.AddListener([this](int) { RecountAndNotify(); });
        // Makes the table entry for the id; Recount then overwrites the number.
        ++GameManager::FractionCount[node->Fraction()];
    }
}

void StatsGameManger::RecountAndNotify() {
    if (!_manager) return;
    Recount();
    _manager->OnFractionChange.Invoke(GameManager::FractionCount);
}

// Making an entry lengthens the walk, so afterwards the table holds every id from -1 up to the
// largest one present, and the ids absent from the battle hold 0.
void StatsGameManger::Recount() {
    FractionCountTable& table = GameManager::FractionCount;
    // From ids 0 and 2, for instance, the walk adds -1 and 1 and stops after 2, with four entries.
    for (int k = 0; k < table.Count(); ++k) table[k - 1] = NodesOf(k - 1);
}

int StatsGameManger::NodesOf(int fraction) const {
    int count = 0;
    for (const Ref<Node>& node : _manager->Nodes)
        if (node && node->Fraction() == fraction) ++count;
    return count;
}

void StatsGameManger::GameStatusCheck(const FractionCountTable& fracList) {
    if (!_manager) return;
    const int total = fracList.Sum();
    const int player = fracList.Get(c_player);
    const int neutral = fracList.Get(c_neutral);
    const bool enemyUnitsLeft = PoolUnits::IsAnyActiveUnit(c_player);
    // Total 6 with player 0 and neutral 2 leaves 4 enemy nodes: lost once no enemy unit is active.
    // Total 5 with 3 and 2 leaves none: won under the same condition.
    if (total != player + neutral) {
        if (player > 0) return;
        if (!enemyUnitsLeft) {
            _manager->StartRoutine(_manager->Lose());
            return;
        }
    } else if (!enemyUnitsLeft) {
        _manager->StartRoutine(_manager->Win());
        return;
    }
    // Units can vanish without a node changing owner, so the test repeats on a timer, one routine
    // at a time.
    if (!IsRoutineRunning(_checkCorutine)) _checkCorutine = StartRoutine(PeriodicCheck());
}

Routine StatsGameManger::PeriodicCheck() {
    do {
        co_await Wait::Seconds(c_checkPeriod);
        GameStatusCheck(GameManager::FractionCount);
    } while (PoolUnits::IsAnyActiveUnit(c_player));
}

}  // namespace Tamber::Balance
