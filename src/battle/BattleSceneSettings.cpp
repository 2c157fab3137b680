/*
 * Fills the battle settings from two data files, one also holding the balance table and one for
 * looks, and turns JSON errors into a GameError. Plain values are copied as they are, while
 * sprites are stored in the data by name and looked up in the texture atlas. Everything is read
 * into a local struct, so a failure never hands back a half-filled one.
 */
#include "battle/BattleSceneSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/assets/TextureAtlas.h"
#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"

namespace {
// All four components are required: at() throws on an array of three, and Load reports that as
// unreadable settings.
Color ColorFrom(const nlohmann::json& rgba) {
    return {rgba.at(0).get<float>(), rgba.at(1).get<float>(), rgba.at(2).get<float>(),
            rgba.at(3).get<float>()};
}
}  // namespace

BattleSceneSettings BattleSceneSettings::Load() {
    try {
        const nlohmann::json& battle = Resources::Load("Data/battle");
        const nlohmann::json& look = Resources::Load("Data/battle-scene");
        BattleSceneSettings s;
        // An empty balance table raises its own GameError, which the JSON handler below does not
        // catch, so its message reaches the caller unchanged.
        s.Balance = BalanceSave::Load();
        // A key missing from the data makes at() throw; the default in the header does not stand
        // in for it.
        s.UnitSpeed = battle.at("UnitSpeed").get<float>();
        s.UnitRingSize = JsonReader::WholeAt<int>(battle, "UnitRingSize");
        s.ArrowCount = JsonReader::WholeAt<int>(battle, "ArrowCount");
        s.NodeLayer = JsonReader::WholeAt<int>(battle, "NodeLayer");
        s.GreyColor = ColorFrom(battle.at("GreyColor"));
        s.ProgressBarEnabled = battle.at("ProgressBarEnabled").get<bool>();
        s.NodeScale = look.at("NodeScale").get<float>();
        s.NodeBodySize = look.at("NodeBodySize").get<float>();
        s.NodeColliderRadius = look.at("NodeColliderRadius").get<float>();
        s.NodeCountFontSize = JsonReader::WholeAt<int>(look, "NodeCountFontSize");
        s.NodeCountShadowColor = ColorFrom(look.at("NodeCountShadowColor"));
        s.UnitLayer = JsonReader::WholeAt<int>(look, "UnitLayer");
        s.UnitFractionLayers = JsonReader::WholeAt<int>(look, "UnitFractionLayers");
        s.UnitRadius = look.at("UnitRadius").get<float>();
        s.ArrowTexture = look.at("ArrowTexture").get<std::string>();
        s.ArrowColor = ColorFrom(look.at("ArrowColor"));
        s.PlayerColor = ColorFrom(look.at("PlayerColor"));
        s.NeutralColor = ColorFrom(look.at("NeutralColor"));
        s.VikingColor = ColorFrom(look.at("VikingColor"));
        s.BattleMusic = look.at("BattleMusic").get<std::string>();
        s.CaptureSound = look.at("CaptureSound").get<std::string>();
        const TextureAtlas& atlas = Resources::Atlas();
        s.BallSprite = atlas.Get(look.at("BallSprite").get<std::string>());
        s.AddStatusSprite = atlas.Get(look.at("AddStatusSprite").get<std::string>());
        s.PauseStatusSprite = atlas.Get(look.at("PauseStatusSprite").get<std::string>());
        return s;
    } catch (const nlohmann::json::exception& e) {
        // The library's text is kept because for a missing key it names that key.
        throw GameError(std::string("The battle settings do not read: ") + e.what());
    }
}
