// The zombie events' schedule: once the outbreak runs, the ordinary map events stop for good and
// every eighth level (with an offset) brings one zombie event, at most one per level: likely one
// that brings new zombies when one can be offered, else one of the ordinary zombie events drawn
// fairly, on behalf of a zombie fraction that holds land. The level offered is the gift bar's:
// whichever of the two records a level first keeps the other from offering on it.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class PopUpEventManager;
class ZombieFractionsHandler;
class ZombiePopUp;

class ZombiePopUpsManager final : public Component {
public:
    // Set in the scene.
    Ref<PopUpEventManager> _standartPopUpEventManager;
    std::vector<Ref<ZombiePopUp>> _zombiePopUps;
    std::vector<Ref<ZombiePopUp>> _newZombieAppearedPopUps;
    int _period = 8;
    int _offset = 1;
    float _chanceToSpawnNewZombies = 0.75f;
    Ref<ZombieFractionsHandler> _zombieFractionsHandler;

    bool ItsTimeToCallPopUp() const;
    void CallRandomPopUp(int fromFractionWithID);

private:
    void Start() override;
    void Schedule();
    bool CallNewZombies();
    void Offer(ZombiePopUp& popUp);
};
