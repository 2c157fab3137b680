// The engine's table of sorting layers in drawing order. Layer "Default" always exists with
// id 0; the game adds its own layers once at start, each new one drawn above the others.
#pragma once

#include <string>
#include <vector>

class SortingLayers {
public:
    SortingLayers();

    // Adds a layer above every existing one and returns its id (ids count up from 0, so the
    // second layer ever added has id 1). Adding a name that exists returns its id.
    int Add(const std::string& name);
    // Replaces the table with these layers in this order ("Default" is put first if missing).
    void Configure(const std::vector<std::string>& namesInOrder);

    bool Has(const std::string& name) const;
    bool HasId(int id) const;
    // Throws GameError for a name or id that is not in the table.
    int IdOf(const std::string& name) const;
    const std::string& NameOf(int id) const;
    // Position in the drawing order: a layer with a lower value is drawn first (below).
    int OrderOf(int id) const;
    const std::vector<std::string>& Names() const { return _names; }

private:
    std::vector<std::string> _names;  // index = id = drawing order
};
