// The notifier over the device's notification centre: registers the game's channel and asks
// for the permission to post at most once per install.
#pragma once

#include "services/MobileNotificationsManager.h"

class Clock;
class INotifications;
class PreferenceStore;

class AndroidNotifier final : public MobileNotificationsManager {
public:
    static constexpr const char* c_permissionAskedKey = "PERMISSION_DENYED";
    static constexpr const char* c_settingsAsset = "Data/notifications";

    AndroidNotifier(INotifications& centre, PreferenceStore& prefs, const Clock& clock);

    using MobileNotificationsManager::ScheduleNotification;
    int ScheduleNotification(const std::string& title, const std::string& text, DateTime fireTime,
                             const std::string& smallIcon, const std::string& largeIcon) override;
    void CancelNotification(int notificationID) override;

private:
    DateTime Now() const override;

    INotifications& _centre;
    const Clock& _clock;
    std::string _channelId;
};
