/*
 * Turns KEY=VALUE arguments into presets and writes them to the preference store or the save
 * store. Each preset works in two steps: Parse splits and checks the text, reporting a bad one
 * through the error string, and Apply later writes the result to a store. A preference's type is
 * settled in Parse, while a save preset keeps its JSON as text and reads it again in Apply.
 */
#include "app/StorePreset.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/NumberText.h"
#include "platform/core/JsonReader.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "platform/store/StoreEntry.h"

namespace {
// Splits "KEY=VALUE" at its first '='; false without a key or without '='.
bool SplitKey(const std::string& text, const char* flag, std::string& key, std::string& value,
              std::string& error) {
    const auto eq = text.find('=');
    // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c". An empty value, as in
    // "a=", is accepted.
    if (eq == std::string::npos || eq == 0) {
        error = std::string(flag) + " wants KEY=VALUE, got \"" + text + "\"";
        return false;
    }
    key = text.substr(0, eq);
    value = text.substr(eq + 1);
    return true;
}

std::variant<int, float, std::string> PrefValue(const std::string& text) {
    if (const auto i = NumberText::Int(text)) return *i;
    const auto d = NumberText::Double(text);
    // A number beyond float's range, such as 1e39, is kept as text, since the cast could not
    // represent it.
    if (d && std::abs(*d) <= std::numeric_limits<float>::max()) return float(*d);
    return text;
}

// Why the save store cannot hold this JSON value, or empty when it can.
std::string SaveShapeProblem(const nlohmann::json& value) {
    const auto entry = StoreEntry::FromPlain(value);
    if (!entry) return "null has no save-store type";
    const std::string type = (*entry)["type"];
    // A whole number given another type than "int" is one like 3000000000, above the 32-bit limit
    // of 2147483647.
    if (value.is_number_integer() && type != "int") return "the whole number does not fit 32 bits";
    if (value.is_array() && type == "record")
        return "a list must hold only whole numbers or only [x, y, z] triples";
    return "";
}
}  // namespace

std::optional<PrefPreset> PrefPreset::Parse(const std::string& text, std::string& error) {
    PrefPreset preset;
    std::string value;
    if (!SplitKey(text, "--pref", preset.key, value, error)) return {};
    preset.value = PrefValue(value);
    return preset;
}

void PrefPreset::Apply(PreferenceStore& store) const {
    if (const int* i = std::get_if<int>(&value))
        store.SetInt(key, *i);
    else if (const float* f = std::get_if<float>(&value))
        store.SetFloat(key, *f);
    else
        store.SetString(key, std::get<std::string>(value));
}

std::optional<SavePreset> SavePreset::Parse(const std::string& text, std::string& error) {
    SavePreset preset;
    if (!SplitKey(text, "--save", preset.key, preset.json, error)) return {};
    // Depth is checked on the raw text, before the parser builds anything from it.
    if (JsonReader::TooDeep(preset.json)) {
        error = "--save " + preset.key + ": the JSON is nested deeper than " +
                std::to_string(JsonReader::MaxDepth) + " levels";
        return {};
    }
    const auto value = JsonReader::TryParse(preset.json);
    // A discarded value is how the JSON library marks failed parsing without throwing.
    if (value.is_discarded()) {
        error = "--save " + preset.key + ": \"" + preset.json + "\" is not valid JSON";
        return {};
    }
    if (const std::string problem = SaveShapeProblem(value); !problem.empty()) {
        error = "--save " + preset.key + ": " + problem;
        return {};
    }
    return preset;
}

void SavePreset::Apply(SaveStore& store) const {
    // Relies on Parse having accepted this text; a preset filled in by hand skips those checks.
    store.SavePlainJson(key, JsonReader::Parse(json));
}
