/*
 * Fills a fresh settings object from two data files and returns it only once every read has
 * succeeded, so a caller never gets a half-read one. Nearly every key is required: a missing one
 * ends the load with an error even though the struct holds a default for it.
 */
#include "worldmap/CampaignSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"

namespace {
// Needs four numbers, alpha included: a shorter array throws, which Load turns into a GameError,
// and entries past the fourth are ignored.
Color ColorFrom(const nlohmann::json& rgba) {
    return {rgba.at(0).get<float>(), rgba.at(1).get<float>(), rgba.at(2).get<float>(),
            rgba.at(3).get<float>()};
}
}  // namespace

CampaignSettings CampaignSettings::Load() {
    try {
        const nlohmann::json& data = Resources::Load("Data/worldmap");
        const nlohmann::json& campaign = data.at("Campaign");
        const nlohmann::json& look = data.at("MapObjects");
        const nlohmann::json& decorative = data.at("DecorativeBall");
        CampaignSettings s;
        s.CameraStartSize = data.at("CameraStartSize").get<float>();
        s.BallsNearFarThreshold = data.at("BallsNearFarThreshold").get<float>();
        s.MapMusic = data.at("MapMusic").get<std::string>();
        s.OpeningZoomSpeed = campaign.at("OpeningZoomSpeed").get<float>();
        s.CaptureZoomSize = campaign.at("CaptureZoomSize").get<float>();
        s.CaptureZoomSpeed = campaign.at("CaptureZoomSpeed").get<float>();
        // The one optional key: when it is absent the struct's default of 2 stays, but a value of
        // the wrong type still throws.
        s.HomeMoveSpeed = campaign.value("HomeMoveSpeed", s.HomeMoveSpeed);
        s.LinkTapCameraSpeed = campaign.at("LinkTapCameraSpeed").get<float>();
        s.KingBallScale = campaign.at("KingBallScale").get<float>();
        s.DecorativeHat = decorative.at("Hat").get<std::string>();
        s.DecorativeFace = decorative.at("Face").get<std::string>();
        s.BallSprite = look.at("BallSprite").get<std::string>();
        s.KingBallRadius = look.at("KingBallRadius").get<float>();
        s.DecorativeBallRadius = look.at("DecorativeBallRadius").get<float>();
        s.MarkerSprite = look.at("MarkerSprite").get<std::string>();
        s.MarkerSize = look.at("MarkerSize").get<float>();
        s.MarkerRimColor = ColorFrom(look.at("MarkerRimColor"));
        s.MarkerRimScale = look.at("MarkerRimScale").get<float>();
        s.MarkerMinContrast = look.at("MarkerMinContrast").get<float>();
        // The struct starts with two default tints, so without the clear a file listing two would
        // end up with four. An empty list in the file leaves no fallback tints.
        s.MarkerFallbackTints.clear();
        for (const nlohmann::json& tint : look.at("MarkerFallbackTints"))
            s.MarkerFallbackTints.push_back(ColorFrom(tint));
        s.AttackButtonRadius = look.at("AttackButtonRadius").get<float>();
        s.AttackButtonMinTapPixels = look.at("AttackButtonMinTapPixels").get<float>();
        s.LockSprite = look.at("LockSprite").get<std::string>();
        s.OpenSprite = look.at("OpenSprite").get<std::string>();
        s.LinkSignSize = look.at("LinkSignSize").get<float>();
        s.LinkColor = ColorFrom(look.at("LinkColor"));
        s.LinkWidth = look.at("LinkWidth").get<float>();
        s.PlayerOutlineColor = ColorFrom(look.at("PlayerOutlineColor"));
        s.PlayerOutlineWidth = look.at("PlayerOutlineWidth").get<float>();
        s.InvasionMarkSize = look.at("InvasionMarkSize").get<float>();
        s.InvasionColor = ColorFrom(look.at("InvasionColor"));
        const nlohmann::json& battle = Resources::Load("Data/battle");
        s.AreaMinCount = JsonReader::WholeAt<int>(battle, "AreaMinCount");
        s.AreaMaxCount = JsonReader::WholeAt<int>(battle, "AreaMaxCount");
        return s;
    } catch (const nlohmann::json::exception& e) {
        // JSON errors, such as a missing key or a wrong type, leave as a GameError that keeps the
        // library's message; exceptions of other types pass through unchanged.
        throw GameError(std::string("The world map settings do not read: ") + e.what());
    }
}
