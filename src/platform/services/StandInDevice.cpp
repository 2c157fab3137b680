/*
 * Tests an address against a strict http/https form, then logs and remembers it in place of
 * opening it. OpenAddress passes its text through IsWebAddress first; refused text reaches the log
 * through Printable and leaves the last opened address unchanged.
 */
#include "platform/services/StandInDevice.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/core/Log.h"

namespace {
// The prefix must be given in lower case, since only the text's characters are lowered.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// Refused text goes into the log as one line of visible characters, however it was built.
std::string Printable(std::string_view text) {
    constexpr size_t kMaxShown = 200;
    std::string out;
    for (const char c : text.substr(0, kMaxShown)) out += (c > ' ' && c < 0x7f) ? c : '?';
    if (text.size() > kMaxShown) out += "...";
    return out;
}
}  // namespace

bool StandInDevice::IsWebAddress(const std::string& address) {
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithNoCase(address, scheme))
            rest = std::string_view(address).substr(scheme.size());
    const size_t hostEnd = rest.find_first_of("/?#");
    const bool hasHost = !rest.empty() && hostEnd != 0;
    const bool printable =
        std::all_of(address.begin(), address.end(), [](char c) { return c > ' ' && c < 0x7f; });
    return hasHost && printable;
}

bool StandInDevice::OpenAddress(const std::string& address) {
    if (!IsWebAddress(address)) {
        Log::Error("Refused to open \"" + Printable(address) + "\": not an http or https address");
        return false;
    }
    Log::Info("Would open " + address);
    _lastOpened = address;
    return true;
}
