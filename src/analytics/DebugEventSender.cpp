/*
 * Logs an event's parameters without its name, turning each value into text by its type.
 */
#include "analytics/DebugEventSender.h"

#include <sstream>

#include "platform/core/Log.h"

void DebugEventSender::SendAnalyticEvent(const std::string&, const AnalyticsParams& params) {
    for (const auto& [key, value] : params) Log::Info(key + " : " + Text(value));
}

std::string DebugEventSender::Text(const AnalyticsValue& value) {
    struct {
        // Without this overload a bool would be promoted to int and logged as 1 or 0.
        std::string operator()(bool b) const { return b ? "true" : "false"; }
        std::string operator()(int i) const { return std::to_string(i); }
        std::string operator()(double d) const {
            std::ostringstream out;
            // The stream keeps six significant digits and no trailing zeros: 0.5 stays "0.5",
            // where std::to_string gives "0.500000".
            out << d;
            return out.str();
        }
        std::string operator()(const std::string& s) const { return s; }
    } text;
    return std::visit(text, value);
}
