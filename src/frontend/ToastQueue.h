// The notifications that came due while the game runs, shown one after another as a toast at the
// top of the window for a few seconds each.
#pragma once

#include <deque>
#include <string>

#include "platform/core/DateTime.h"

class INotifications;

class ToastQueue {
public:
    static constexpr double c_secondsShown = 4;

    struct Toast {
        std::string title;
        std::string text;
    };

    // Takes the notifications due now off the schedule and ages the toast on screen.
    void Update(INotifications& notifications, DateTime now, double realSeconds);
    // The toast on screen, or null.
    const Toast* Current() const { return _toasts.empty() ? nullptr : &_toasts.front(); }

private:
    std::deque<Toast> _toasts;
    double _shownFor = 0;
};
