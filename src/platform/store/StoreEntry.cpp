/*
 * Converts between C++ values and the tagged JSON objects that the stores keep per key. The
 * writers wrap a value through Tagged; the readers unwrap it through ValueOf, which checks the
 * tag, and then check the value itself, since a file may hold anything under a correct tag.
 * FromPlain picks a tag from the shape of untagged JSON, and ToPlain strips the tags again for
 * dumps. The functions keep no state.
 */
#include "platform/store/StoreEntry.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/core/JsonReader.h"

using nlohmann::json;

namespace {
// These tags are written into the files, so renaming one makes entries saved under the old name
// read as absent.
constexpr const char* kBool = "bool";
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";
constexpr const char* kTime = "dateTime";
constexpr const char* kIntList = "intList";
constexpr const char* kVector3List = "vector3List";
constexpr const char* kRecord = "record";

json Tagged(const char* type, json value) {
    // The JSON library turns a braced list of pairs that each start with a string into an object,
    // not an array.
    return json{{"type", type}, {"value", std::move(value)}};
}

// The entry's value when it carries the given type tag.
const json* ValueOf(const json& entry, const char* type) {
    if (!entry.is_object()) return nullptr;
    const auto tag = entry.find("type");
    const auto value = entry.find("value");
    // A value that is present but null still counts as found; the typed readers reject it, while
    // AsRecord passes it on.
    if (tag == entry.end() || value == entry.end() || *tag != type) return nullptr;
    return &*value;
}

// A number a 32-bit float can hold; a larger one does not fit the type.
std::optional<float> ToFloat(const json& v) {
    if (!v.is_number()) return std::nullopt;
    const double d = v.get<double>();
    // Written as a negated <= so that NaN, for which every such comparison is false, is rejected
    // along with numbers such as 1e39.
    if (!(std::abs(d) <= double(std::numeric_limits<float>::max()))) return std::nullopt;
    return float(d);
}

std::optional<Vector3> ToVector3(const json& v) {
    if (!v.is_array() || v.size() != 3) return std::nullopt;
    const auto x = ToFloat(v[0]), y = ToFloat(v[1]), z = ToFloat(v[2]);
    // One unusable component rejects the whole vector: [1, 2, 1e39] gives nothing.
    if (!x || !y || !z) return std::nullopt;
    return Vector3(*x, *y, *z);
}

json PlainVector3List(const std::vector<Vector3>& list) {
    json out = json::array();
    // The inner braces make one array of three numbers, so the list holds a triple per vector.
    for (const auto& p : list) out.push_back({p.x, p.y, p.z});
    return out;
}

// True for an empty list, so an empty list is valid under either list tag.
bool AllOf(const json& list, bool (*fits)(const json&)) {
    for (const auto& v : list)
        if (!fits(v)) return false;
    return true;
}
bool FitsInt(const json& v) {
    return JsonReader::TryWhole<int32_t>(v).has_value();
}
bool FitsVector3(const json& v) {
    return ToVector3(v).has_value();
}
}  // namespace

namespace StoreEntry {
json Bool(bool value) {
    return Tagged(kBool, value);
}
json Int(int32_t value) {
    return Tagged(kInt, value);
}
json Float(float value) {
    // Widening to double is exact, so AsFloat gets the same float back.
    return Tagged(kFloat, double(value));
}
json String(const std::string& value) {
    return Tagged(kString, value);
}
json Time(DateTime value) {
    return Tagged(kTime, value.UnixSeconds());
}
json IntList(const std::vector<int32_t>& value) {
    return Tagged(kIntList, value);
}
json Vector3List(const std::vector<Vector3>& value) {
    return Tagged(kVector3List, PlainVector3List(value));
}
json Record(const json& value) {
    return Tagged(kRecord, value);
}

std::optional<bool> AsBool(const json& entry) {
    const json* v = ValueOf(entry, kBool);
    if (!v || !v->is_boolean()) return std::nullopt;
    return v->get<bool>();
}

std::optional<int32_t> AsInt(const json& entry) {
    const json* v = ValueOf(entry, kInt);
    return v ? JsonReader::TryWhole<int32_t>(*v) : std::nullopt;
}

std::optional<float> AsFloat(const json& entry) {
    const json* v = ValueOf(entry, kFloat);
    return v ? ToFloat(*v) : std::nullopt;
}

std::optional<std::string> AsString(const json& entry) {
    const json* v = ValueOf(entry, kString);
    if (!v || !v->is_string()) return std::nullopt;
    return v->get<std::string>();
}

std::optional<DateTime> AsTime(const json& entry) {
    const json* v = ValueOf(entry, kTime);
    const std::optional<int64_t> seconds = v ? JsonReader::TryWhole<int64_t>(*v) : std::nullopt;
    // Both bounds are themselves accepted. The check comes before the conversion, so
    // FromUnixSeconds gets only seconds within the stored range.
    if (!seconds || *seconds < DateTime::c_earliestStored || *seconds > DateTime::c_latestStored)
        return std::nullopt;
    return DateTime::FromUnixSeconds(*seconds);
}

std::optional<std::vector<int32_t>> AsIntList(const json& entry) {
    const json* v = ValueOf(entry, kIntList);
    if (!v || !v->is_array() || !AllOf(*v, FitsInt)) return std::nullopt;
    std::vector<int32_t> out;
    out.reserve(v->size());
    // Dereferenced without a test because AllOf has already passed each element through the same
    // conversion; one bad element makes the whole list read as absent.
    for (const auto& i : *v) out.push_back(*JsonReader::TryWhole<int32_t>(i));
    return out;
}

std::optional<std::vector<Vector3>> AsVector3List(const json& entry) {
    const json* v = ValueOf(entry, kVector3List);
    if (!v || !v->is_array() || !AllOf(*v, FitsVector3)) return std::nullopt;
    std::vector<Vector3> out;
    out.reserve(v->size());
    for (const auto& p : *v) out.push_back(*ToVector3(p));
    return out;
}

// Points into the entry instead of copying, so the result must not outlive it.
const json* AsRecord(const json& entry) {
    return ValueOf(entry, kRecord);
}

std::optional<json> FromPlain(const json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_boolean()) return Tagged(kBool, value);
    // Must come before the general number test, or 5 would be tagged a float. 3000000000 does not
    // fit 32 bits and falls through to float.
    if (FitsInt(value)) return Tagged(kInt, value);
    if (value.is_number()) return Tagged(kFloat, value);
    if (value.is_string()) return Tagged(kString, value);
    // The order decides for an empty list, which passes both list tests and becomes an int list.
    // [1, 2, 3] is an int list too, [[1, 2, 3]] a vector list, and [1, "a"] a record.
    if (value.is_array() && AllOf(value, FitsInt)) return Tagged(kIntList, value);
    if (value.is_array() && AllOf(value, FitsVector3)) return Tagged(kVector3List, value);
    return Tagged(kRecord, value);
}

json ToPlain(const json& entries) {
    json out = json::object();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        const json& entry = it.value();
        // Tried first, since a date-time also has a "value" and would otherwise show as bare
        // seconds. One outside the stored range does show that way, and an entry without a "value"
        // is shown whole.
        if (const auto time = AsTime(entry))
            out[it.key()] = time->ToString();
        else if (entry.is_object() && entry.contains("value"))
            out[it.key()] = entry["value"];
        else
            out[it.key()] = entry;
    }
    return out;
}
}  // namespace StoreEntry
