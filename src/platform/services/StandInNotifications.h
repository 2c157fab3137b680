// The stand-in notification centre: the schedule and the permission answer survive restarts in
// notifications.json in the data folder, and due notifications go to the window as toasts.
// Asking for the permission leaves the question open, as the phone's own prompt does, until the
// game's stand-in of that prompt gives the player's answer; a question still open when the game
// ends stays unanswered (asked, not granted) and is never asked again.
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

    explicit StandInNotifications(std::filesystem::path file);

    void RegisterChannel(const NotificationChannel& channel) override;
    bool RequestPermission() override;
    bool HasPermission() const override { return _permissionGranted; }
    bool PermissionAsked() const { return _permissionAsked; }
    // Asked in this run and not answered yet: the prompt is to be shown.
    bool PermissionPending() const { return _permissionPending; }
    // The player's answer to the open question; nothing when none is open.
    void AnswerPermission(bool allow);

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
    std::set<std::string> _channels;
    std::map<int, Notification> _scheduled;
    int _nextId = 1;
    bool _permissionAsked = false;
    bool _permissionGranted = false;
    bool _permissionPending = false;
};
