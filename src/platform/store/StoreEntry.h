// How one typed value sits in a store file: {"type": "int", "value": 5}. The tag keeps a key to the
// type it was written with, so a read as another type finds nothing and the caller's default wins.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/DateTime.h"
#include "platform/core/Math.h"

namespace StoreEntry {
nlohmann::json Bool(bool value);
nlohmann::json Int(int32_t value);
nlohmann::json Float(float value);
nlohmann::json String(const std::string& value);
nlohmann::json Time(DateTime value);
nlohmann::json IntList(const std::vector<int32_t>& value);
nlohmann::json Vector3List(const std::vector<Vector3>& value);
nlohmann::json Record(const nlohmann::json& value);

// Each gives nothing when the entry holds another type or a value that does not fit the type.
std::optional<bool> AsBool(const nlohmann::json& entry);
std::optional<int32_t> AsInt(const nlohmann::json& entry);
std::optional<float> AsFloat(const nlohmann::json& entry);
std::optional<std::string> AsString(const nlohmann::json& entry);
std::optional<DateTime> AsTime(const nlohmann::json& entry);
std::optional<std::vector<int32_t>> AsIntList(const nlohmann::json& entry);
std::optional<std::vector<Vector3>> AsVector3List(const nlohmann::json& entry);
const nlohmann::json* AsRecord(const nlohmann::json& entry);

// The entry for a plain JSON value, its type taken from the value's shape: true/false a bool,
// a whole number that fits 32 bits an int, any other number a float, text a string, whole
// numbers in a list an int list, [x, y, z] triples in a list a 3D-vector list, anything else a
// record. Nothing for null.
std::optional<nlohmann::json> FromPlain(const nlohmann::json& value);
// Every entry's value as plain JSON, for dumps: a date-time as its text form.
nlohmann::json ToPlain(const nlohmann::json& entries);
}  // namespace StoreEntry
