// Offers one random map event on every third level from level 6 on, a second after the world map
// starts on a new level. Events that cannot be offered now are left out of the draw; an event
// drawn that then refuses to open leaves the level without an event.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"

class IZombiePresence;
class MapEvent;

class PopUpEventManager final : public Component {
public:
    static constexpr int c_firstLevel = 5;
    static constexpr int c_levelStep = 3;

    // Set in the scene: the pool of events, and the outbreak that switches the pool off (none
    // while the game has no zombies).
    std::vector<Ref<MapEvent>> _events;
    const IZombiePresence* _zombies = nullptr;

    // The subscription to the new level ends with the manager, however the scene goes.
    ~PopUpEventManager() override;

    bool CanShowPopUps() const { return _canShowPopUps; }
    void SetCanShowPopUps(bool value) { _canShowPopUps = value; }

    void CheckForEvent();

private:
    void Awake() override;
    Routine OfferEvent();
    bool IsEventLevel() const;
    std::vector<MapEvent*> Eligible() const;

    bool _canShowPopUps = true;
    ListenerHandle _newLevel;
};
