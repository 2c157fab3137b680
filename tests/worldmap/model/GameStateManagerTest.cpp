// The game state switch the battle start sets: which event a change fires, and the changes that
// fire none.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/EngineFixture.h"
#include "worldmap/model/GameStateManager.h"

namespace {
// Counts how often each of the manager's three events fires while one state change runs, then
// compares the counts and the stored state with what the row expects. Each row carries its change
// as a function, so the same test body covers the static switch, the manager's own menu call and a
// direct write of the state. A separate test checks what a second manager does to the shared
// instance and state.
struct Fired {
    int menu = 0, region = 0, province = 0;
    bool operator==(const Fired&) const = default;
};

struct StateCase {
    const char* name;
    GameState before;
    std::function<void()> change;
    GameState wantState;
    Fired wantFired;
};

class StateSwitch : public EngineFixture, public testing::WithParamInterface<StateCase> {
protected:
    void SetUp() override {
        GameStateManager& manager =
            scene().CreateObject("Game State").AddComponent<GameStateManager>();
        // The starting state is set after the manager is made, because a new manager puts the
        // state back to Menu. It is written directly and before the listeners are added, so the
        // counts begin at zero.
        GameStateManager::SetCurrentGameState(GetParam().before);
        manager.ToMenu.AddListener([this] { ++fired.menu; });
        manager.ToRegion.AddListener([this] { ++fired.region; });
        manager.ToProvince.AddListener([this] { ++fired.province; });
    }
    Fired fired;
};

TEST_P(StateSwitch, StoresTheStateAndFiresItsEvent) {
    GetParam().change();
    EXPECT_EQ(GameStateManager::CurrentGameState(), GetParam().wantState);
    EXPECT_EQ(fired, GetParam().wantFired);
}

// Matches none of the three states that have an event: the value is still stored, but nothing
// fires.
const GameState c_outOfRange = static_cast<GameState>(7);

// In region_again the state is set to the value it already has, and the event must fire all the
// same. The direct_write row does change the state, from Menu to Region, and must stay silent.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateSwitch,
    testing::Values(StateCase{"region_again",
                              GameState::Region,
                              [] { GameStateManager::SetState(GameState::Region); },
                              GameState::Region,
                              {0, 1, 0}},
                    StateCase{"battle_start",
                              GameState::Region,
                              [] { GameStateManager::SetState(GameState::Province); },
                              GameState::Province,
                              {0, 0, 1}},
                    StateCase{"menu_control",
                              GameState::Province,
                              [] { GameStateManager::Instance->SetMenu(); },
                              GameState::Menu,
                              {1, 0, 0}},
                    StateCase{"direct_write",
                              GameState::Menu,
                              [] { GameStateManager::SetCurrentGameState(GameState::Region); },
                              GameState::Region,
                              {0, 0, 0}},
                    StateCase{"out_of_range",
                              GameState::Region,
                              [] { GameStateManager::SetState(c_outOfRange); },
                              c_outOfRange,
                              {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });
}  // namespace

// A manager made later takes over; the state starts at Menu with it.
TEST(GameStateManagerInstance, ALaterManagerReplacesTheEarlierOne) {
    // This test has no fixture, so it makes its own engine. The state is moved to Province first;
    // otherwise a Menu left from the first manager would pass for the reset made by the second.
    Engine engine;
    engine.GetScene().CreateObject("A").AddComponent<GameStateManager>();
    GameStateManager::SetState(GameState::Province);
    GameStateManager& later = engine.GetScene().CreateObject("B").AddComponent<GameStateManager>();
    EXPECT_EQ(GameStateManager::Instance.Get(), &later);
    EXPECT_EQ(GameStateManager::CurrentGameState(), GameState::Menu);
}
