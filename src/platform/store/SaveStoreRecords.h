// Stores any type with nlohmann-json's to_json/from_json as a save-store record, such as a
// region's record. It brings in the JSON library: include it in .cpp files only.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/store/SaveStore.h"

template <typename T>
void SaveRecord(SaveStore& store, const std::string& key, const T& value,
                SaveSettings settings = {}) {
    store.SaveJson(key, nlohmann::json(value), settings);
}

// The record under `key`, or `defaultValue` when there is none or it does not read as a T.
template <typename T>
T LoadRecord(SaveStore& store, const std::string& key, T defaultValue, SaveSettings settings = {}) {
    nlohmann::json record;
    if (!store.LoadJson(key, record, settings)) return defaultValue;
    try {
        return record.get<T>();
    } catch (const nlohmann::json::exception& e) {
        Log::Warning("Save key \"" + key + "\" does not read as its record (" + e.what() +
                     "); using the default");
        return defaultValue;
    }
}
