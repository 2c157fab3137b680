/*
 * Queues due notifications and removes the front one once its time is up, at most one per call.
 */
#include "frontend/ToastQueue.h"

#include "platform/services/INotifications.h"

void ToastQueue::Update(INotifications& notifications, DateTime now, double realSeconds) {
    for (const Notification& due : notifications.DueNotifications(now))
        _toasts.push_back({due.title, due.text});
    // Time with nothing on screen is not counted against the next toast.
    if (_toasts.empty()) return;
    _shownFor += realSeconds;
    if (_shownFor < c_secondsShown) return;
    _toasts.pop_front();
    _shownFor = 0;
}
