// Holds the scene's current game state and tells the scene when it is switched; panels, cameras
// and music are bound to its three events by the scene builder.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "worldmap/model/GameState.h"

class GameStateManager final : public Component {
public:
    static inline Ref<GameStateManager> Instance;

    Event<> ToMenu;
    Event<> ToRegion;
    Event<> ToProvince;

    // The state of the live manager; Menu while there is none.
    static GameState CurrentGameState();
    // Stores the state and tells nobody.
    static void SetCurrentGameState(GameState state);
    // Stores the state, then fires the event of the state read back (even when it did not change).
    static void SetState(GameState state);

    // For controls of the scene.
    void SetMenu() { SetState(GameState::Menu); }
    void SetRegion() { SetState(GameState::Region); }
    void SetProvince() { SetState(GameState::Province); }

    void Awake() override { Instance = this; }

private:
    void FireStateEvent();

    GameState _currentState = GameState::Menu;
};
