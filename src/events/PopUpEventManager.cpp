/*
 * Every new-level signal starts a coroutine that waits, tests the outbreak, the switch and the
 * level number, and then queues one event drawn from those whose condition holds at that moment.
 */
#include "events/PopUpEventManager.h"

#include "battle/NewLevelSystem.h"
#include "events/IZombiePresence.h"
#include "events/MapEvent.h"
#include "events/PopUpsManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "worldmap/model/Level.h"

namespace {
constexpr float c_offerDelay = 1;
}

void PopUpEventManager::Awake() {
    _newLevel = NewLevelSystem::OnNewLevel.AddListener([this] { CheckForEvent(); });
}

PopUpEventManager::~PopUpEventManager() {
    NewLevelSystem::OnNewLevel.RemoveListener(_newLevel);
}

void PopUpEventManager::CheckForEvent() {
    StartRoutine(OfferEvent());
}

Routine PopUpEventManager::OfferEvent() {
    co_await Wait::Seconds(c_offerDelay);
    // This latches: once an outbreak is seen here, no event is offered until
    // SetCanShowPopUps(true) is called, even if the outbreak ends.
    if (_zombies && _zombies->ZombieIsSpawned()) _canShowPopUps = false;
    if (!_canShowPopUps || !IsEventLevel()) co_return;
    const std::vector<MapEvent*> events = Eligible();
    if (events.empty()) {
        Log::Info("No available PopUps found!");
        co_return;
    }
    PopUpsManager::ToQueue(*events[size_t(GetRandom().Range(0, int(events.size())))]);
}

// Level 5 passes the first test but fails the second (5 % 3 is 2), so the levels that pass are 6,
// 9, 12 and so on.
bool PopUpEventManager::IsEventLevel() const {
    const int level = Level::Current();
    return level >= c_firstLevel && level % c_levelStep == 0;
}

std::vector<MapEvent*> PopUpEventManager::Eligible() const {
    std::vector<MapEvent*> events;
    for (const Ref<MapEvent>& event : _events)
        if (event && event->ConditionToShow()) events.push_back(event.Get());
    return events;
}
