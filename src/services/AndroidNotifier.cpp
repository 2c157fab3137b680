/*
 * Sits between the game's notification calls and the device's notification centre. The constructor
 * reads the channel from the settings asset, registers it and keeps its id, which each scheduled
 * notification then carries. Ids come straight from the centre and are handed back unchanged, so
 * cancelling needs no bookkeeping here.
 */
#include "services/AndroidNotifier.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/Engine.h"
#include "platform/services/INotifications.h"
#include "platform/services/Services.h"
#include "platform/store/PreferenceStore.h"

namespace {

constexpr int c_channelImportance = 3;

NotificationChannel ChannelSettings() {
    // A missing field throws out of the constructor, before any channel is registered.
    const nlohmann::json& channel = Resources::Load(AndroidNotifier::c_settingsAsset).at("Channel");
    return {channel.at("Id").get<std::string>(), channel.at("Name").get<std::string>(),
            channel.at("Description").get<std::string>(), c_channelImportance};
}

}  // namespace

std::unique_ptr<MobileNotificationsManager> MobileNotificationsManager::Handler(Engine& engine) {
    return std::make_unique<AndroidNotifier>(*engine.GetServices().notifications, engine.Prefs(),
                                             engine.GetClock());
}

AndroidNotifier::AndroidNotifier(INotifications& centre, PreferenceStore& prefs, const Clock& clock)
    : _centre(centre), _clock(clock) {
    const NotificationChannel channel = ChannelSettings();
    _channelId = channel.id;
    _centre.RegisterChannel(channel);
    // A permission already held leaves the flag at 0, so a player who loses it later can still be
    // asked once.
    if (prefs.GetInt(c_permissionAskedKey, 0) != 0 || _centre.HasPermission()) return;
    // Stored before the request: Handler makes a new notifier on each call, and a second one made
    // while the question is open must not ask again.
    prefs.SetInt(c_permissionAskedKey, 1);
    _centre.RequestPermission();
}

int AndroidNotifier::ScheduleNotification(const std::string& title, const std::string& text,
                                          DateTime fireTime, const std::string& smallIcon,
                                          const std::string& largeIcon) {
    Notification notification;
    notification.channelId = _channelId;
    notification.title = title;
    notification.text = text;
    notification.fireTime = fireTime;
    notification.smallIcon = smallIcon;
    notification.largeIcon = largeIcon;
    return _centre.Schedule(notification);
}

DateTime AndroidNotifier::Now() const {
    return _clock.Now();
}

void AndroidNotifier::CancelNotification(int notificationID) {
    _centre.Cancel(notificationID);
}
