/*
 * Carries a battle from request to ending. LunchBattle puts a BattleLaunch for the area on a new
 * object; StartStage picks the balance, prepares the components, has the nodes generated and then
 * starts the components; Win or Lose closes the battle after a short wait. Both endings share
 * _isStageEnd, and the work on the campaign's side goes through _outcome, which is skipped when
 * null.
 */
#include "battle/GameManager.h"

#include <algorithm>

#include "analytics/AnalyticEventDispatcher.h"
#include "battle/ArrowPool.h"
#include "battle/BattleLaunch.h"
#include "battle/IBattleOutcome.h"
#include "battle/IGameManagerComp.h"
#include "battle/MapGenerator.h"
#include "battle/Node.h"
#include "economy/BalanceSetting.h"
#include "platform/core/Engine.h"
#include "platform/core/GameError.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/render/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/store/SaveStore.h"
#include "services/RateUsWindow.h"
#include "worldmap/model/GameStateManager.h"
#include "worldmap/model/Level.h"
#include "worldmap/model/Region.h"
#include "worldmap/model/SaveProvinceSystem.h"

namespace Tamber::Balance {

namespace {
// Seconds between the decision and the win or lose event.
constexpr double c_endDelay = 0.5;
}  // namespace

void GameManager::LunchBattle(Region& region) {
    if (CurrentRegion || !Instance || Instance->_launch) return;
    SceneObject& launch = Instance->GetObject().GetScene().CreateObject("Battle Launch");
    launch.AddComponent<BattleLaunch>().area = &region;
    Instance->_launch = &launch;
}

void GameManager::StartStage(Region& region) {
    const int level = Level::Current();
    // Comes first because it throws on an empty table; the clamp further down relies on at least
    // one row.
    ChooseBalanceRow(level);
    const auto components = GetObject().GetComponents<IGameManagerComp>();
    for (IGameManagerComp* component : components) component->Init(*this);
    StopCampaignRoutines();
    PlayBattleMusic();
    ArrowPool::Clean();
    AnalyticEventDispatcher::LevelStartEvent();
    // Enemy production stays on the last row once the table is passed, while CurrentBalance wraps
    // around. With 10 rows, level 12 reads row 9 here but row 2 there.
    const int lastRow = int(_balanceData.Levels.size()) - 1;
    BalanceSetting::EnemyProductionBalanc =
        _balanceData.Levels[size_t(std::clamp(level, 0, lastRow))].EnemyGrowValue;
    GameStateManager::SetState(GameState::Province);
    HideKingBalls();
    // Set before the event, the generator and the components' StartStage, because components such
    // as the camera one read the area from here.
    CurrentRegion = &region;
    OnAreaChosen.Invoke(region);
    if (_generator) _generator->GenerateByRegion(region, PlayerNode, Nodes);
    for (IGameManagerComp* component : components) component->StartStage();
    OnBattleStartEvent.Invoke();
}

void GameManager::ChooseBalanceRow(int level) {
    const int rows = int(_balanceData.Levels.size());
    // Without this check the modulo below would divide by zero.
    if (rows == 0) throw GameError("The balance table has no rows");
    // The rows repeat past the end of the table; a negative stored level counts from the start.
    const int row = ((level % rows) + rows) % rows;
    // With 10 rows, level 12 gives row 2 and level -1 gives row 9.
    CurrentBalance = _balanceData.Levels[size_t(row)];
}

void GameManager::StopCampaignRoutines() {
    if (_outcome) _outcome->StopCampaignRoutines();
}

void GameManager::PlayBattleMusic() {
    Camera* camera = Camera::Main(GetEngine());
    AudioSource* source = camera ? camera->GetComponent<AudioSource>() : nullptr;
    // Without a main camera, or an audio source on it, the battle starts without changing the
    // music.
    if (!source) return;
    source->clip = _ingamemusic;
    source->Play();
}

void GameManager::HideKingBalls() {
    if (_outcome) _outcome->HideKingBalls();
}

bool GameManager::WinRunningBattle() {
    if (!CurrentRegion) return false;
    OnDebugWin.Invoke();
    StartRoutine(Win());
    return true;
}

Routine GameManager::Win() {
    if (_isStageEnd) co_return;
    // Set before the first wait, so an ending started during the delay returns at once.
    _isStageEnd = true;
    Log::Info("Win!");
    AnalyticEventDispatcher::LevelFinishEvent(100, true);
    co_await Wait::Seconds(c_endDelay);
    {
        // The level and the land live in two stores: the land is written first, so a run that
        // ends in between plays the level again with the land it took instead of losing it. The
        // provinces handed over, the king's new place and the region records go to the file in
        // one write, not in one for every province.
        SaveStore::Batch oneWrite(GetEngine().Saves());
        HandOverBattleArea();
        SaveProvinceSystem::Save();
    }
    Level::SetCurrent(Level::Current() + 1);
    RateUsWindow::Active();
    // Listeners come last, when the land is handed over and the level already raised.
    OnWinEvent.Invoke();
}

// A loss hands over no land and leaves the level as it is.
Routine GameManager::Lose() {
    if (_isStageEnd) co_return;
    _isStageEnd = true;
    Log::Info("Lose!");
    co_await Wait::Seconds(c_endDelay);
    OnLoseEvent.Invoke();
    AnalyticEventDispatcher::LevelFinishEvent(0, false);
    SaveProvinceSystem::Save();
}

void GameManager::HandOverBattleArea() {
    if (_outcome && CurrentRegion) _outcome->TakeBattleArea(*CurrentRegion);
}

void GameManager::Update() {
    const Input& input = GetInput();
    if (input.GetKeyDown(KeyCode::F1)) WinRunningBattle();
    if (input.GetKeyDown(KeyCode::F2)) RunWorldTurnAndReload();
}

void GameManager::RunWorldTurnAndReload() {
    if (_outcome) _outcome->RunWorldTurn();
    // Saved before the scene loads again, so the reloaded map can start from the turn's result.
    SaveProvinceSystem::Save();
    SceneManager& scenes = GetEngine().Scenes();
    // The name is checked first, so a scene the manager does not know stays running instead of
    // being loaded.
    if (scenes.Has(scenes.ActiveName())) scenes.LoadScene(scenes.ActiveName());
}

}  // namespace Tamber::Balance
