// One JSON data asset of a resource folder: its file name without ".json" and its document.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

struct DataAsset {
    std::string name;
    std::shared_ptr<const nlohmann::json> document;

    const nlohmann::json& Json() const { return *document; }
};
