/*
 * Reduces the shorter calls to the one ScheduleNotification that a platform's notifier implements,
 * with empty names standing for no icons of their own.
 */
#include "services/MobileNotificationsManager.h"

void MobileNotificationsManager::PushNotificationNow(const std::string& title,
                                                     const std::string& text) {
    PushNotificationNow(title, text, "", "");
}

void MobileNotificationsManager::PushNotificationNow(const std::string& title,
                                                     const std::string& text,
                                                     const std::string& smallIcon,
                                                     const std::string& largeIcon) {
    // Counts the delay from the notifier's own clock. The id is dropped, so a caller cannot cancel
    // a notification pushed this way.
    ScheduleNotification(title, text, Now().AddSeconds(c_pushDelaySeconds), smallIcon, largeIcon);
}

int MobileNotificationsManager::ScheduleNotification(const std::string& title,
                                                     const std::string& text, DateTime fireTime) {
    return ScheduleNotification(title, text, fireTime, "", "");
}
