/*
 * Keeps the layer names in one vector whose index is both id and drawing order, so names are
 * searched linearly and ids index directly.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

#include "platform/core/GameError.h"

namespace {
constexpr const char* c_defaultLayer = "Default";
}

SortingLayers::SortingLayers() : _names{c_defaultLayer} {}

int SortingLayers::Add(const std::string& name) {
    if (Has(name)) return IdOf(name);
    _names.push_back(name);
    return int(_names.size()) - 1;
}

void SortingLayers::Configure(const std::vector<std::string>& namesInOrder) {
    _names = {c_defaultLayer};
    // Add skips names already present, so A, Default, B gives Default 0, A 1, B 2. Ids obtained
    // before this call may now mean other layers.
    for (const std::string& name : namesInOrder) Add(name);
}

bool SortingLayers::Has(const std::string& name) const {
    return std::find(_names.begin(), _names.end(), name) != _names.end();
}

bool SortingLayers::HasId(int id) const {
    return id >= 0 && id < int(_names.size());
}

int SortingLayers::IdOf(const std::string& name) const {
    const auto it = std::find(_names.begin(), _names.end(), name);
    if (it == _names.end()) throw GameError("Unknown sorting layer \"" + name + "\"");
    return int(it - _names.begin());
}

const std::string& SortingLayers::NameOf(int id) const {
    if (!HasId(id)) throw GameError("Unknown sorting layer id " + std::to_string(id));
    return _names[size_t(id)];
}

int SortingLayers::OrderOf(int id) const {
    // An id outside the table sorts with the default layer instead of throwing as NameOf does, so
    // drawing can go on.
    return HasId(id) ? id : 0;
}
