// The outbreak's start: at each start of the world map, once the player holds the designer's
// share of all provinces, the outbreak window is queued and a notification warns of the zombies.
// Once the outbreak runs, a zombie fraction that has just appeared is shown by the camera.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class BaseZombiesEventPopUp;
class MobileNotificationsManager;

class ZombieEventStartSystem final : public Component {
public:
    static constexpr const char* c_justAppearedKey = "JustAppearedZombieFractionID";
    static constexpr const char* c_notificationTitle = "The zombies are coming!";
    static constexpr const char* c_notificationText =
        "A horde of zombies is attacking your provinces!";
    static constexpr const char* c_smallIcon = "small_icon";
    static constexpr const char* c_largeIcon = "icon_large";

    ZombieEventStartSystem();
    ~ZombieEventStartSystem() override;

    // Set in the scene.
    Ref<BaseZombiesEventPopUp> _zombieEventPopUp;
    float _activationProcent = 0.3f;

    // A zombie fraction the camera shows at the next map start; 0 for none.
    static int JustAppearedZombieFractionID();
    static void SetJustAppearedZombieFractionID(int fraction);

    void Check();
    void ScheduleNotification();

    float CurrentPlayerProgress() const { return _currentPlayerProgress; }
    bool ZombiesEventStarted() const { return _zombiesEventStarted; }

private:
    void Start() override;
    void ShowJustAppeared();
    MobileNotificationsManager& Notifier();

    bool _zombiesEventStarted = false;
    float _currentPlayerProgress = 0;
    std::unique_ptr<MobileNotificationsManager> _notifications;
};
