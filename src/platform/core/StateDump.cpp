/*
 * Gathers JSON from named callbacks, calling them only when a dump is collected.
 */
#include "platform/core/StateDump.h"

#include <exception>

#include <nlohmann/json.hpp>

void StateDump::AddSection(const std::string& name, Section section) {
    _sections[name] = std::move(section);
}

void StateDump::RemoveSection(const std::string& name) {
    _sections.erase(name);
}

nlohmann::json StateDump::Collect() const {
    // A default json value is null; this makes a dump without sections an empty object.
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [name, section] : _sections) {
        try {
            out[name] = section();
        } catch (const std::exception& e) {
            out[name] = {{"error", e.what()}};
        }
    }
    return out;
}
