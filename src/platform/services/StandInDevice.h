// The stand-in device: reachability set by the caller, the version and the build kind given at
// start, and addresses checked and logged instead of opened.
#pragma once

#include <string>

#include "platform/services/IDevice.h"

class StandInDevice final : public IDevice {
public:
    explicit StandInDevice(std::string applicationVersion, bool debugBuild = false,
                           bool reachable = true)
        : _version(std::move(applicationVersion)), _debugBuild(debugBuild), _reachable(reachable) {}

    bool IsReachable() const override { return _reachable; }
    void SetReachable(bool reachable) { _reachable = reachable; }
    std::string ApplicationVersion() const override { return _version; }
    bool IsDebugBuild() const override { return _debugBuild; }
    bool OpenAddress(const std::string& address) override;
    const std::string& LastOpenedAddress() const { return _lastOpened; }

    // Whether `address` is an http:// or https:// address with a host, in printable ASCII and
    // without spaces: the only text ever handed on as an address.
    static bool IsWebAddress(const std::string& address);

private:
    std::string _version;
    bool _debugBuild;
    bool _reachable;
    std::string _lastOpened;
};
