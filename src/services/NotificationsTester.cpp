/*
 * Sends its three actions through one notifier, kept after the first use.
 */
#include "services/NotificationsTester.h"

#include "platform/core/Engine.h"

void NotificationsTester::PushNow() {
    Notifier().PushNotificationNow(c_title, c_pushText);
}

void NotificationsTester::ScheduleDelayed() {
    const DateTime fireTime = GetEngine().Now().AddSeconds(c_delaySeconds);
    _lastId =
        Notifier().ScheduleNotification(c_title, c_delayedText, fireTime, c_smallIcon, c_largeIcon);
}

void NotificationsTester::CancelLast() {
    // PushNow leaves _lastId alone, so this reaches the last delayed notification even after a
    // push; before any was scheduled it passes 0.
    Notifier().CancelNotification(_lastId);
}

MobileNotificationsManager& NotificationsTester::Notifier() {
    if (!_notifier) _notifier = MobileNotificationsManager::Handler(GetEngine());
    return *_notifier;
}
