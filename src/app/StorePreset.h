// Store keys set from the command line before the game starts (--pref KEY=VALUE and
// --save KEY=JSON), for tests and for support.
#pragma once

#include <optional>
#include <string>
#include <variant>

class PreferenceStore;
class SaveStore;

// A preference: an int when the value reads as one, else a float when it reads as one, else
// the text itself.
struct PrefPreset {
    std::string key;
    std::variant<int, float, std::string> value;

    // "KEY=VALUE"; nothing (and `error` set) without a key or '='.
    static std::optional<PrefPreset> Parse(const std::string& text, std::string& error);
    void Apply(PreferenceStore& store) const;
};

// A save-store value given as JSON; its type follows the value's shape: true/false a bool, a
// whole number an int, another number a float, text a string, a list of whole numbers an int
// list, a list of [x, y, z] a 3D-vector list.
struct SavePreset {
    std::string key;
    std::string json;  // checked by Parse

    // "KEY=JSON"; nothing (and `error` set) without a key, for invalid JSON or a shape the
    // save store has no type for.
    static std::optional<SavePreset> Parse(const std::string& text, std::string& error);
    void Apply(SaveStore& store) const;
};
