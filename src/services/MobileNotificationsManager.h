// The game's local notifications: what the features ask of the phone's notification centre.
// Handler gives the notifier of the platform the game runs on. A feature keeps the notifier it
// got and the ids it scheduled:
//     _notifier = MobileNotificationsManager::Handler(GetEngine());
//     _id = _notifier->ScheduleNotification("Chest is ready!", text, readyTime);
//     ...
//     _notifier->CancelNotification(_id);
#pragma once

#include <memory>
#include <string>

#include "platform/core/DateTime.h"

class Engine;

class MobileNotificationsManager {
public:
    static constexpr double c_pushDelaySeconds = 5;

    virtual ~MobileNotificationsManager() = default;

    // Shown a few seconds from now.
    void PushNotificationNow(const std::string& title, const std::string& text);
    void PushNotificationNow(const std::string& title, const std::string& text,
                             const std::string& smallIcon, const std::string& largeIcon);
    // With the channel's own icons.
    int ScheduleNotification(const std::string& title, const std::string& text, DateTime fireTime);

    // The notification's id, with which it can be cancelled.
    virtual int ScheduleNotification(const std::string& title, const std::string& text,
                                     DateTime fireTime, const std::string& smallIcon,
                                     const std::string& largeIcon) = 0;
    virtual void CancelNotification(int notificationID) = 0;

    // A new notifier of the engine's notification centre.
    static std::unique_ptr<MobileNotificationsManager> Handler(Engine& engine);

protected:
    // Now, as the notifier's clock tells it.
    virtual DateTime Now() const = 0;
};
