// The game's local notifications: what the features ask of the phone's notification centre.
// Handler gives the notifier of the platform the game runs on.
#pragma once

#include <memory>
#include <string>

#include "platform/core/DateTime.h"

class Engine;

class MobileNotificationsManager {
public:
    virtual ~MobileNotificationsManager() = default;

    // The notification's id, with which it can be cancelled.
    virtual int ScheduleNotification(const std::string& title, const std::string& text,
                                     DateTime fireTime, const std::string& smallIcon,
                                     const std::string& largeIcon) = 0;
    virtual void CancelNotification(int notificationID) = 0;

    // A new notifier of the engine's notification centre.
    static std::unique_ptr<MobileNotificationsManager> Handler(Engine& engine);
};
