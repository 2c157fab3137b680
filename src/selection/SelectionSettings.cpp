/*
 * Turns the JSON asset into a SelectionSettings value, with small helpers converting arrays and
 * records. Every key is read with a throwing lookup, so none is optional and the defaults in the
 * struct never stand in for a missing one. The first bad value abandons the whole load.
 */
#include "selection/SelectionSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"
#include "skins/catalogue/SkinArray.h"

namespace {
using nlohmann::json;

// Reads a JSON array by position; one that is too short throws, and extra elements are ignored.
Vector2 Vector2From(const json& xy) {
    return {xy.at(0).get<float>(), xy.at(1).get<float>()};
}

Vector3 Vector3From(const json& xyz) {
    return {xyz.at(0).get<float>(), xyz.at(1).get<float>(), xyz.at(2).get<float>()};
}

Color ColorFrom(const json& rgba) {
    return {rgba.at(0).get<float>(), rgba.at(1).get<float>(), rgba.at(2).get<float>(),
            rgba.at(3).get<float>()};
}

// The values fill the struct in its field order, Name, Id, Skin, Priority, so reordering those
// fields means reordering this list too.
FractionsList::DropdownFraction EntryFrom(const json& entry) {
    return {entry.at("Name").get<std::string>(), JsonReader::WholeAt<int>(entry, "Id"),
            SkinArray::FindFlag(entry.at("Skin").get<std::string>()),
            JsonReader::WholeAt<int>(entry, "Priority")};
}

StartBallsSpawner::SpawnSettings BallFrom(const json& ball) {
    return {ball.at("Name").get<std::string>(), Vector2From(ball.at("Offset")),
            ball.at("ScaleFactor").get<float>()};
}
}  // namespace

SelectionSettings SelectionSettings::Load() {
    try {
        const json& data = Resources::Load(c_dataAsset);
        SelectionSettings s;
        for (const json& entry : data.at("CountryList")) s.CountryList.push_back(EntryFrom(entry));
        s.BallsOverallScaleFactor = data.at("BallsOverallScaleFactor").get<float>();
        // Array order matters: StartBallsSpawner looks up a ball's record by position as the
        // fraction id, not by Name.
        for (const json& ball : data.at("BallSettings")) s.BallSettings.push_back(BallFrom(ball));
        s.BallRadius = data.at("BallRadius").get<float>();
        s.CameraZoomTime = data.at("CameraZoomTime").get<float>();
        s.CameraTargetSize = data.at("CameraTargetSize").get<float>();
        s.CameraOffset = Vector3From(data.at("CameraOffset"));
        s.MaskAnimationTime = data.at("MaskAnimationTime").get<float>();
        s.MaskTargetAlpha = data.at("MaskTargetAlpha").get<float>();
        s.MaskColor = ColorFrom(data.at("MaskColor"));
        s.CameraStartPosition = Vector2From(data.at("CameraStartPosition"));
        s.CameraStartSize = data.at("CameraStartSize").get<float>();
        return s;
    } catch (const json::exception& e) {
        throw GameError(std::string("The country selection settings do not read: ") + e.what());
    }
}
