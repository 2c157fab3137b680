// The battle controller: runs one real-time battle over a battle area in the world-map scene. It
// picks the level's balance row, has the map generator place the nodes, starts its components
// and ends the battle with a win or a loss.
#pragma once

#include <string>
#include <vector>

#include "battle/BalanceSave.h"
#include "battle/FractionCountTable.h"
#include "battle/LevelBalanceSave.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class IBattleOutcome;
class Node;
class Region;
class SceneObject;
class MapGenerator;

namespace Tamber::Balance {

class GameManager final : public Component {
public:
    static inline Ref<GameManager> Instance;
    // The battle area of the running battle; null while no battle runs in the loaded scene.
    static inline Ref<Region> CurrentRegion;
    static inline LevelBalanceSave CurrentBalance;
    // Nodes per battle fraction id; kept for the whole run, every recount overwrites it.
    static inline FractionCountTable FractionCount;

    std::vector<Ref<Node>> Nodes;
    Ref<Node> PlayerNode;

    // The battle's area is chosen and its nodes are about to be laid out: the last moment before
    // the battle's own random draws, where a recording takes its start state.
    Event<Region&> OnAreaChosen;
    // The debug win (F1, the console) has started the running battle's win.
    Event<> OnDebugWin;
    Event<> OnBattleStartEvent;
    Event<> OnWinEvent;
    Event<> OnLoseEvent;
    Event<const FractionCountTable&> OnFractionChange;

    // Set in the scene.
    std::string _ingamemusic;
    Ref<MapGenerator> _generator;
    Ref<IBattleOutcome> _outcome;
    BalanceSave _balanceData;

    // Starts a battle for `region` as the next new objects wake (in a tap's own frame, else in the
    // next one), unless a battle region is already current or asked for.
    static void LunchBattle(Region& region);
    void StartStage(Region& region);

    // The debug win (F1, the console): only a running battle can be won; false without one.
    bool WinRunningBattle();
    // The two endings; the first one started decides, a later one does nothing.
    Routine Win();
    Routine Lose();

    void Awake() override { Instance = this; }
    void Update() override;

private:
    void ChooseBalanceRow(int level);
    void StopCampaignRoutines();
    void PlayBattleMusic();
    void HideKingBalls();
    void HandOverBattleArea();
    void RunWorldTurnAndReload();

    bool _isStageEnd = false;
    Ref<SceneObject> _launch;  // the battle asked for, until it begins
};

}  // namespace Tamber::Balance
