/*
 * Turns the "Data/shell" resource into a ShellSettings value. Load fetches the JSON, Read fills
 * the fields one by one, and two helpers build colours and curves from arrays. Errors from the
 * JSON library, such as a missing key or a wrong type, leave Load as a GameError, so callers have
 * one kind of failure to handle.
 */
#include "shell/ShellSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"

namespace {
// Takes the first four numbers in order; at() throws when there are fewer, and further ones are
// ignored.
Color ColorFrom(const nlohmann::json& rgba) {
    return {rgba.at(0).get<float>(), rgba.at(1).get<float>(), rgba.at(2).get<float>(),
            rgba.at(3).get<float>()};
}

// Each key is an array whose first two numbers are used, and the keys keep the order they have in
// the data.
AnimationCurve CurveFrom(const nlohmann::json& keys) {
    std::vector<AnimationCurve::Key> out;
    for (const nlohmann::json& key : keys)
        out.push_back({key.at(0).get<float>(), key.at(1).get<float>()});
    return AnimationCurve(std::move(out));
}

ShellSettings Read(const nlohmann::json& data) {
    ShellSettings s;
    s.PanelSpeed = data.at("PanelSpeed").get<float>();
    s.PanelCurve = CurveFrom(data.at("PanelCurve"));
    s.SmoothAppearanceTimer = data.at("SmoothAppearanceTimer").get<float>();
    s.InterstitialSpacingSeconds = JsonReader::WholeAt<int>(data, "InterstitialSpacingSeconds");
    s.MenuFadeSeconds = data.at("MenuFadeSeconds").get<float>();
    const nlohmann::json& colors = data.at("SettingsColors");
    s.SettingsColors = {ColorFrom(colors.at(0)), ColorFrom(colors.at(1))};
    s.UnlockAllSkinCount = JsonReader::WholeAt<int>(data, "UnlockAllSkinCount");
    s.CheatMoney = JsonReader::WholeAt<int>(data, "CheatMoney");
    s.MenuMusic = data.at("MenuMusic").get<std::string>();
    const nlohmann::json& gates = data.at("LevelGates");
    s.NukeButtonFromLevel = JsonReader::WholeAt<int>(gates, "NukeButton");
    s.SkinShopButtonFromLevel = JsonReader::WholeAt<int>(gates, "SkinShopButton");
    s.LootBoxShelfFromLevel = JsonReader::WholeAt<int>(gates, "LootBoxShelf");
    s.TapSound = data.at("TapSound").get<std::string>();
    s.WinSound = data.at("WinSound").get<std::string>();
    s.LoseSound = data.at("LoseSound").get<std::string>();
    for (const nlohmann::json& speed : data.at("ReplaySpeeds")) {
        s.ReplaySpeeds.push_back(speed.get<int>());
        // Checked as each speed is read: 1, 2, 0 throws at the third entry. get<int> drops a
        // fraction, so 0.5 becomes 0 and is refused as well.
        if (s.ReplaySpeeds.back() < 1)
            throw GameError("The shell settings' ReplaySpeeds must be 1 or more");
    }
    // An empty array never enters the loop, so it needs a check of its own.
    if (s.ReplaySpeeds.empty()) throw GameError("The shell settings' ReplaySpeeds are empty");
    return s;
}
}  // namespace

ShellSettings ShellSettings::Load() {
    try {
        // The resource load sits inside the try as well, so a JSON exception coming out of it is
        // reported in the same way.
        return Read(Resources::Load("Data/shell"));
    } catch (const nlohmann::json::exception& e) {
        throw GameError(std::string("The shell settings are damaged: ") + e.what());
    }
}
