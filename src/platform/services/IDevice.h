// Facts about the device and the application, and handing a web address to the browser.
#pragma once

#include <string>

class IDevice {
public:
    virtual ~IDevice() = default;
    virtual bool IsReachable() const = 0;  // whether any network is reachable
    virtual std::string ApplicationVersion() const = 0;
    // A debug build of the application shows its debug objects; a release build never does.
    virtual bool IsDebugBuild() const = 0;
    // Opens an http:// or https:// address in the browser; anything else is refused with a
    // logged error. False when refused.
    virtual bool OpenAddress(const std::string& address) = 0;
};
