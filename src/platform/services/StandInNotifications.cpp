/*
 * Keeps scheduled notifications and the permission state in memory and mirrors them to a JSON
 * file. The constructor reads the file once; after that, changes to the schedule or the permission
 * are written back at once. Schedule accepts a notification only for a channel registered earlier
 * in the same run, because channels are not stored. DueNotifications takes the entries whose time
 * has come out of the schedule and hands them over only if the permission was granted.
 */
#include "platform/services/StandInNotifications.h"

#include <algorithm>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"
#include "platform/core/Log.h"

using nlohmann::json;

namespace {
constexpr const char* kFormat = "borderfall-notifications";
constexpr int kVersion = 1;

// The keys and the Unix-seconds time must match what FromJson reads.
json ToJson(const Notification& n) {
    return {{"id", n.id},
            {"channel", n.channelId},
            {"title", n.title},
            {"text", n.text},
            {"fireTime", n.fireTime.UnixSeconds()},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon}};
}

// A stored field, or the fallback when it is missing or of another type.
template <typename T>
T ValueOr(const json& j, const char* key, T fallback) {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    try {
        return it->get<T>();
    } catch (const json::exception&) {
        return fallback;
    }
}

int64_t WholeOr(const json& j, const char* key, int64_t fallback) {
    try {
        return JsonReader::WholeAt<int64_t>(j, key, INT32_MIN, INT32_MAX);
    } catch (const json::exception&) {
        return fallback;
    }
}

// at() throws when channel, title or text is missing or of another type, and Read then drops that
// entry; a missing icon just becomes an empty string.
Notification FromJson(const json& j) {
    return {JsonReader::WholeAt(j, "id", 1, StandInNotifications::c_highestId),
            j.at("channel").get<std::string>(),
            j.at("title").get<std::string>(),
            j.at("text").get<std::string>(),
            DateTime::FromUnixSeconds(JsonReader::WholeAt(j, "fireTime", DateTime::c_earliestStored,
                                                          DateTime::c_latestStored)),
            ValueOr<std::string>(j, "smallIcon", ""),
            ValueOr<std::string>(j, "largeIcon", "")};
}
}  // namespace

StandInNotifications::StandInNotifications(std::filesystem::path file)
    : _file(std::move(file), kFormat, kVersion) {
    Read();
}

void StandInNotifications::Read() {
    const json entries = _file.Load();
    _permissionAsked = ValueOr(entries, "permissionAsked", false);
    _permissionGranted = ValueOr(entries, "permissionGranted", false);
    for (const auto& item : ValueOr(entries, "scheduled", json::array())) {
        try {
            // The try is inside the loop, so one unreadable entry does not cost the others. If two
            // entries share an id, the later one replaces the earlier.
            const Notification n = FromJson(item);
            _scheduled[n.id] = n;
        } catch (const json::exception& e) {
            Log::Warning("Dropped a stored notification that does not read: " +
                         std::string(e.what()));
        }
    }
    // The map is ordered by id, so its last key is the highest. The next id is raised above it: a
    // stored nextId of 5 with id 9 scheduled becomes 10. The upper bound is one past c_highestId,
    // the value the count holds just before TakeId wraps it to 1.
    const int highest = _scheduled.empty() ? 0 : _scheduled.rbegin()->first;
    _nextId = int(std::clamp<int64_t>(WholeOr(entries, "nextId", 1), highest + 1, c_highestId + 1));
}

void StandInNotifications::Write() {
    json scheduled = json::array();
    for (const auto& [id, n] : _scheduled) scheduled.push_back(ToJson(n));
    _file.Write({{"nextId", _nextId},
                 {"permissionAsked", _permissionAsked},
                 {"permissionGranted", _permissionGranted},
                 {"scheduled", std::move(scheduled)}});
}

void StandInNotifications::RegisterChannel(const NotificationChannel& channel) {
    _channels.insert(channel.id);
}

// Stored as asked at once, so a game that ends before the answer never asks again.
bool StandInNotifications::RequestPermission() {
    // While the question is still open this also returns false, since nothing is granted yet.
    if (_permissionAsked) return _permissionGranted;
    _permissionAsked = true;
    _permissionPending = true;
    Log::Info("Notification permission asked");
    Write();
    return false;
}

void StandInNotifications::AnswerPermission(bool allow) {
    if (!_permissionPending) return;
    _permissionPending = false;
    _permissionGranted = allow;
    Log::Info(std::string("Notification permission ") + (allow ? "granted" : "denied"));
    Write();
}

int StandInNotifications::Schedule(const Notification& notification) {
    if (!_channels.contains(notification.channelId)) {
        Log::Error("Notification \"" + notification.title +
                   "\" is for the unregistered channel \"" + notification.channelId + "\"");
        // 0 is never a scheduled id, as ids start at 1, so it tells the caller that nothing was
        // stored.
        return 0;
    }
    Notification n = notification;
    // Whatever id the caller filled in is overwritten.
    n.id = TakeId();
    _scheduled[n.id] = n;
    Log::Info("Notification scheduled: " + n.title + " - " + n.text + ", at " +
              n.fireTime.ToString());
    Write();
    return n.id;
}

// Ids count up; past the highest they start again from the lowest free one.
int StandInNotifications::TakeId() {
    // After the wrap, older ids may still be scheduled, so taken ones are skipped. With 1, 2 and 4
    // held, the next id is 3, and the call after that gives 5.
    if (_nextId > c_highestId) _nextId = 1;
    while (_scheduled.contains(_nextId)) ++_nextId;
    return _nextId++;
}

void StandInNotifications::Cancel(int id) {
    if (_scheduled.erase(id) > 0) Write();
}

void StandInNotifications::CancelAll() {
    if (_scheduled.empty()) return;
    _scheduled.clear();
    Write();
}

std::vector<Notification> StandInNotifications::Scheduled() const {
    std::vector<Notification> out;
    for (const auto& [id, n] : _scheduled) out.push_back(n);
    return out;
}

// Without the permission a due notification is dropped, as the phone would not post it.
std::vector<Notification> StandInNotifications::DueNotifications(DateTime now) {
    std::vector<Notification> due;
    bool removed = false;
    for (auto it = _scheduled.begin(); it != _scheduled.end();) {
        // An entry whose time equals now is already due.
        if (it->second.fireTime > now) {
            ++it;
            continue;
        }
        if (_permissionGranted) due.push_back(it->second);
        it = _scheduled.erase(it);
        removed = true;
    }
    // Tests removed rather than due: entries dropped for lack of permission leave due empty, yet
    // the file still has to be rewritten.
    if (!removed) return due;
    // Entries were collected in id order, and the stable sort keeps that order among equal times.
    std::stable_sort(due.begin(), due.end(), [](const Notification& a, const Notification& b) {
        return a.fireTime < b.fireTime;
    });
    Write();
    return due;
}
