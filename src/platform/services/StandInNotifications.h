// The stand-in notification centre: the schedule and the permission answer survive restarts in
// notifications.json in the data folder, and due notifications go to the window as toasts.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/services/INotifications.h"
#include "platform/store/StoreFile.h"

class StandInNotifications final : public INotifications {
public:
    static constexpr const char* DefaultFileName = "notifications.json";
    // Ids run from 1 to this and then start again, so a stored id never overflows the count.
    static constexpr int c_highestId = 1'000'000'000;

    // `grantPermission` is the player's answer the first time the permission is asked.
    StandInNotifications(std::filesystem::path file, bool grantPermission);

    void RegisterChannel(const NotificationChannel& channel) override;
    bool RequestPermission() override;
    bool HasPermission() const override { return _permissionGranted; }
    bool PermissionAsked() const { return _permissionAsked; }

    int Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<Notification> Scheduled() const override;
    std::vector<Notification> DueNotifications(DateTime now) override;

private:
    void Read();
    void Write();
    int TakeId();

    StoreFile _file;
    bool _grantPermission;
    std::set<std::string> _channels;
    std::map<int, Notification> _scheduled;
    int _nextId = 1;
    bool _permissionAsked = false;
    bool _permissionGranted = false;
};
