// A debug helper of the notifications: pushes one now, schedules one a minute ahead with both
// icons, and cancels the last one scheduled. Its notifier is made at the first use, so having
// the helper in a scene does not ask for the permission earlier than the game would.
#pragma once

#include <memory>

#include "platform/core/Component.h"
#include "services/MobileNotificationsManager.h"

class NotificationsTester final : public Component {
public:
    static constexpr const char* c_title = "Tester";
    static constexpr const char* c_pushText = "Hello world!";
    static constexpr const char* c_delayedText = "Delayed notification";
    static constexpr const char* c_smallIcon = "small_icon";
    static constexpr const char* c_largeIcon = "icon_large";
    static constexpr double c_delaySeconds = 60;

    // Bound to the debug panel's buttons.
    void PushNow();
    void ScheduleDelayed();
    void CancelLast();

private:
    MobileNotificationsManager& Notifier();

    std::unique_ptr<MobileNotificationsManager> _notifier;
    int _lastId = 0;
};
