// The outbreak's analytics: each of its events is reported straight to the service with the
// level it happened at.
#pragma once

class ZombieEventReport {
public:
    static void Send(const char* eventName);
};
