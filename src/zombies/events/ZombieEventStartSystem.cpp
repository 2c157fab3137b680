/*
 * Decides at each start of the map whether the outbreak begins. The check measures the player's
 * share of provinces, then asks the fractions handler whether zombies are already on the map. If
 * they are, it only shows a newly appeared fraction, whose ID passes from one map start to the
 * next through the save store. If not, reaching the threshold queues the window and schedules the
 * notification.
 */
#include "zombies/events/ZombieEventStartSystem.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"
#include "services/MobileNotificationsManager.h"
#include "services/PopUpsManager.h"
#include "worldmap/CameraToRegion.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/Fraction.h"
#include "zombies/ProvinceCounterSystem.h"
#include "zombies/ZombieFractionsHandler.h"
#include "zombies/events/BaseZombiesEventPopUp.h"

namespace {
constexpr float c_cameraSize = 1;
constexpr float c_cameraSpeed = 10;
constexpr double c_notificationDays = 1;
}  // namespace

ZombieEventStartSystem::ZombieEventStartSystem() = default;
ZombieEventStartSystem::~ZombieEventStartSystem() = default;

int ZombieEventStartSystem::JustAppearedZombieFractionID() {
    return Engine::Current().Saves().LoadInt(c_justAppearedKey, 0);
}

void ZombieEventStartSystem::SetJustAppearedZombieFractionID(int fraction) {
    Engine::Current().Saves().SaveInt(c_justAppearedKey, fraction);
}

void ZombieEventStartSystem::Start() {
    const Ref<ZombieEventStartSystem> self = this;
    // The listener holds a Ref and tests it, because the event can fire after this component is
    // gone.
    RegionFractionsSystem::OnRegionsStart.AddListener([self] {
        if (self) self->Check();
    });
}

void ZombieEventStartSystem::Check() {
    const int all = ProvinceCounterSystem::AllProvincesCount();
    // A map without provinces counts as no progress, which also avoids dividing by zero.
    _currentPlayerProgress =
        all > 0 ? float(ProvinceCounterSystem::PlayerProvincesCount()) / float(all) : 0;
    _zombiesEventStarted = ZombieFractionsHandler::ZombieIsSpawned();
    if (_zombiesEventStarted) {
        ShowJustAppeared();
        return;
    }
    // With a threshold of 0.3 and 100 provinces, 29 held return here and 30 go on.
    if (_currentPlayerProgress < _activationProcent) return;
    Log::Info("Player progress: " + std::to_string(_currentPlayerProgress));
    if (_zombieEventPopUp) PopUpsManager::ToQueue(*_zombieEventPopUp);
    _zombiesEventStarted = true;
    ScheduleNotification();
}

void ZombieEventStartSystem::ShowJustAppeared() {
    const int fraction = JustAppearedZombieFractionID();
    if (fraction <= 0) return;
    // Cleared before the checks below, so the fraction gets a single chance to be shown: if it has
    // no king's province or there is no camera, it is not tried again at the next map start.
    SetJustAppearedZombieFractionID(0);
    const Fraction* zombies = Fraction::ById(fraction);
    if (!zombies || !zombies->ProvinceWithKing || !CameraToRegion::Instance) return;
    CameraToRegion::Instance->Zoom(CameraToRegion::Over(zombies->ProvinceWithKing->Pos()),
                                   c_cameraSize, c_cameraSpeed, {}, true, true);
}

void ZombieEventStartSystem::ScheduleNotification() {
    Notifier().ScheduleNotification(c_notificationTitle, c_notificationText,
                                    GetEngine().Now().AddDays(c_notificationDays), c_smallIcon,
                                    c_largeIcon);
}

MobileNotificationsManager& ZombieEventStartSystem::Notifier() {
    // Created on first use and then kept, so map starts that schedule nothing never ask for a
    // handler.
    if (!_notifications) _notifications = MobileNotificationsManager::Handler(GetEngine());
    return *_notifications;
}
