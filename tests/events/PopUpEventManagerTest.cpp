// The offer of map events: a second after the map starts on a new level, one event drawn from
// those that may be offered, on every third level from level 6 on; nothing on other levels, a
// log line when none may be offered, and nothing ever again once zombies exist.
#include <gtest/gtest.h>

#include "battle/NewLevelSystem.h"
#include "events/IZombiePresence.h"
#include "events/MapEvent.h"
#include "events/PopUpEventManager.h"
#include "events/PopUpsManager.h"
#include "platform/core/EngineFixture.h"
#include "platform/core/SceneObject.h"
#include "worldmap/model/Level.h"

namespace {
class TestEvent final : public MapEvent {
public:
    bool ConditionToShow() override { return offered; }
    bool offered = true;
};

class Zombies final : public IZombiePresence {
public:
    bool ZombieIsSpawned() const override { return spawned; }
    bool spawned = false;
};

class EventOffer : public EngineFixture {
protected:
    EventOffer() {
        popUps = &scene().CreateObject("PopUps").AddComponent<PopUpsManager>();
        SceneObject& window = scene().CreateObject("TestEvent");
        window.SetActive(false);
        event = &window.AddComponent<TestEvent>();
        offers = &scene().CreateObject("Events").AddComponent<PopUpEventManager>();
        offers->_events = {event};
        offers->_zombies = &zombies;
    }
    // The map starts on the level; true when an event is on screen a second later.
    bool OfferedAt(int level) {
        Level::SetCurrent(level);
        NewLevelSystem::OnNewLevel.Invoke();
        Seconds(0.9);
        EXPECT_FALSE(popUps->CurrentPopUp()) << "before the second is over";
        Seconds(0.2);
        const bool shown = popUps->CurrentPopUp() == event;
        if (shown) PopUpsManager::ClosePopUp();
        return shown;
    }

    PopUpsManager* popUps = nullptr;
    TestEvent* event = nullptr;
    PopUpEventManager* offers = nullptr;
    Zombies zombies;
};

struct LevelCase {
    int level;
    bool offered;
};

class EventLevels : public EventOffer, public testing::WithParamInterface<LevelCase> {};
}  // namespace

TEST_P(EventLevels, OnlyEveryThirdLevelFromSix) {
    EXPECT_EQ(OfferedAt(GetParam().level), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Levels, EventLevels,
                         testing::Values(LevelCase{3, false}, LevelCase{6, true},
                                         LevelCase{7, false}, LevelCase{8, false},
                                         LevelCase{9, true}, LevelCase{12, true}),
                         [](const auto& info) {
                             return "Level" + std::to_string(info.param.level);
                         });

TEST_F(EventOffer, NoEventThatMayBeOfferedOnlyLogs) {
    event->offered = false;
    EXPECT_FALSE(OfferedAt(6));
    EXPECT_TRUE(Log::Contains("No available PopUps found!"));
}

TEST_F(EventOffer, OnceZombiesExistTheOfferStopsForGood) {
    zombies.spawned = true;
    EXPECT_FALSE(OfferedAt(6));
    zombies.spawned = false;
    EXPECT_FALSE(OfferedAt(9));
    EXPECT_FALSE(offers->CanShowPopUps());
}

TEST_F(EventOffer, TheOfferEndsWithTheMap) {
    scene().Destroy(offers->GetObject());
    Frames(1);
    EXPECT_FALSE(OfferedAt(6));
}
