// The phone's local-notification centre: channels, the post-notifications permission, and
// notifications scheduled for a date and time.
#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

struct Notification {
    int id = 0;  // given by Schedule
    std::string channelId;
    std::string title;
    std::string text;
    DateTime fireTime;
    std::string smallIcon;  // empty: the channel's default
    std::string largeIcon;
};

class INotifications {
public:
    virtual ~INotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Asks the player the first time, whose answer may come later (HasPermission then tells
    // it); later calls give the remembered answer without asking.
    virtual bool RequestPermission() = 0;
    virtual bool HasPermission() const = 0;

    // The notification's id (never 0), or 0 when its channel is not registered.
    virtual int Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<Notification> Scheduled() const = 0;

    // The notifications due at `now`, in firing order, taken off the schedule so each comes once:
    // the desktop window shows them as toasts. A phone's centre shows its own and returns none.
    virtual std::vector<Notification> DueNotifications(DateTime now) = 0;
};
