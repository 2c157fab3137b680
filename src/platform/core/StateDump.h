// Named sections of the running game's state for the headless runner's JSON dump: each part of
// the game adds a section (level, money, the battle, the window on screen) that the dump reads
// when it is written. The engine writes the common part itself (scene, frame, stores, UI).
#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json_fwd.hpp>

class StateDump {
public:
    using Section = std::function<nlohmann::json()>;

    // Adding a name again replaces its section; a section that throws is dumped as
    // {"error": message} so one broken section never loses the rest of the dump.
    void AddSection(const std::string& name, Section section);
    void RemoveSection(const std::string& name);
    bool HasSection(const std::string& name) const { return _sections.count(name) > 0; }

    // Every section's value by name, in name order.
    nlohmann::json Collect() const;

private:
    std::map<std::string, Section> _sections;
};
