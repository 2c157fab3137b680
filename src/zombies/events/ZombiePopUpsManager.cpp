/*
 * Picks at most one zombie event per map start. The listener registered at start runs the
 * schedule, which checks the level, draws a zombie fraction and then chooses between the two pools
 * of windows. Both pools end in the same offer step, which queues the window and records the
 * level, and that record is what the level check reads next time.
 */
#include "zombies/events/ZombiePopUpsManager.h"

#include "economy/GiftMenu.h"
#include "events/PopUpEventManager.h"
#include "platform/core/Engine.h"
#include "platform/store/PreferenceStore.h"
#include "services/PopUpsManager.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/Level.h"
#include "zombies/ZombieFractionsHandler.h"
#include "zombies/events/ZombiePopUp.h"

// The ordinary events are switched off before their offer's delay ends; the zombie event waits
// for the map, whose start fills the fractions' lists.
void ZombiePopUpsManager::Start() {
    if (!ZombieFractionsHandler::ZombieIsSpawned()) return;
    if (_standartPopUpEventManager) _standartPopUpEventManager->SetCanShowPopUps(false);
    const Ref<ZombiePopUpsManager> self = this;
    RegionFractionsSystem::OnRegionsStart.AddListener([self] {
        if (self) self->Schedule();
    });
}

void ZombiePopUpsManager::Schedule() {
    if (!ItsTimeToCallPopUp() || !_zombieFractionsHandler) return;
    const int fraction = _zombieFractionsHandler->GetRandomZombieFractionID();
    // A negative ID means there is no fraction to act for, so the level stays unrecorded.
    if (fraction < 0) return;
    CallRandomPopUp(fraction);
}

bool ZombiePopUpsManager::ItsTimeToCallPopUp() const {
    const int level = Level::Current();
    // With period 8 and offset 1 this holds on levels 1, 9, 17 and so on. The period is tested
    // first because a modulo by zero is undefined.
    return _period > 0 && level % _period == _offset &&
           GetEngine().Prefs().GetInt(GiftMenu::c_takenAtLevelKey, 0) != level;
}

void ZombiePopUpsManager::CallRandomPopUp(int fromFractionWithID) {
    // The chance is drawn first; when it succeeds but no window can be shown, control falls
    // through to the ordinary pool.
    if (GetRandom().Value() < _chanceToSpawnNewZombies && CallNewZombies()) return;
    if (_zombiePopUps.empty()) return;
    const Ref<ZombiePopUp>& drawn =
        _zombiePopUps[size_t(GetRandom().Range(0, int(_zombiePopUps.size())))];
    if (!drawn) return;
    drawn->SetCallerFractionId(fromFractionWithID);
    Offer(*drawn);
}

bool ZombiePopUpsManager::CallNewZombies() {
    // List order is priority: the first window whose condition holds wins.
    for (const Ref<ZombiePopUp>& popUp : _newZombieAppearedPopUps)
        if (popUp && popUp->ConditionToShow()) {
            Offer(*popUp);
            return true;
        }
    return false;
}

void ZombiePopUpsManager::Offer(ZombiePopUp& popUp) {
    PopUpsManager::ToQueue(popUp);
    GetEngine().Prefs().SetInt(GiftMenu::c_takenAtLevelKey, Level::Current());
}
