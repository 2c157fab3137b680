/*
 * Keeps the scene's mode in the live manager and fires the one event that matches it; without a
 * manager, changes are dropped.
 */
#include "worldmap/model/GameStateManager.h"

GameState GameStateManager::CurrentGameState() {
    return Instance ? Instance->_currentState : GameState::Menu;
}

void GameStateManager::SetCurrentGameState(GameState state) {
    if (Instance) Instance->_currentState = state;
}

void GameStateManager::SetState(GameState state) {
    if (!Instance) return;
    // Stored before the event fires, so a listener that asks for the current state sees the new
    // one.
    Instance->_currentState = state;
    Instance->FireStateEvent();
}

void GameStateManager::FireStateEvent() {
    switch (_currentState) {
        case GameState::Menu:
            ToMenu.Invoke();
            break;
        case GameState::Region:
            ToRegion.Invoke();
            break;
        case GameState::Province:
            ToProvince.Invoke();
            break;
    }
}
