/*
 * Reads the zombie settings from two data assets, starting from the struct's defaults and
 * replacing the values that are present. Load goes through the world map's overrides in their
 * listed order, and ReadLogic joins each one to the zombie logic it names; ReadFront then fills in
 * the look of arrows and fortifications.
 */
#include "zombies/ZombieAISettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"
#include "platform/core/JsonReader.h"

using nlohmann::json;

namespace {
// Each key is a pair of position and value, so [[0, 1], [1, 0]] falls from 1 to 0. Anything but an
// array keeps the fallback, while an empty array gives a curve without keys. A pair with fewer
// than two numbers throws.
AnimationCurve ReadCurve(const json& keys, const AnimationCurve& fallback) {
    if (!keys.is_array()) return fallback;
    std::vector<AnimationCurve::Key> read;
    for (const json& key : keys) read.push_back({key.at(0).get<float>(), key.at(1).get<float>()});
    return AnimationCurve(std::move(read));
}

ZombieAISettings::Logic ReadLogic(const json& logics, const json& override) {
    ZombieAISettings::Logic logic;
    logic.Name = override.at("LogicToOverride").get<std::string>();
    logic.OverriddenFraction = JsonReader::WholeAt<int>(override, "FractionIDToOverride");
    // Checked before at(), so that a wrong name is reported as a GameError with the name in it and
    // not as the JSON library's own exception.
    if (!logics.contains(logic.Name)) throw GameError("No zombie logic " + logic.Name);
    const json& data = logics.at(logic.Name);
    // A logic without its own number plays the fraction it overrides: an override of 70 gives 70.
    logic.ZombieFractionID =
        JsonReader::WholeOr(data, "ZombieFractionID", logic.OverriddenFraction);
    logic.AgressionLevel = JsonReader::WholeOr(data, "AgressionLevel", logic.AgressionLevel);
    if (data.contains("AggressionCurve"))
        logic.AggressionCurve = ReadCurve(data.at("AggressionCurve"), logic.AggressionCurve);
    return logic;
}

void ReadFront(const json& front, ZombieAISettings& s) {
    s.ArrowTexture = front.value("ArrowTexture", s.ArrowTexture);
    s.ArrowWidth = front.value("ArrowWidth", s.ArrowWidth);
    // A colour that is present needs all four numbers, since at() throws on a shorter array.
    if (front.contains("ArrowColor")) {
        const json& c = front.at("ArrowColor");
        s.ArrowColor = {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(),
                        c.at(3).get<float>()};
    }
    s.ArrowSpeed = front.value("ArrowSpeed", s.ArrowSpeed);
    s.FortificationSprite = front.value("FortificationSprite", s.FortificationSprite);
    s.FortificationSize = front.value("FortificationSize", s.FortificationSize);
    if (front.contains("FortificationOffset")) {
        const json& offset = front.at("FortificationOffset");
        s.FortificationOffset = {offset.at(0).get<float>(), offset.at(1).get<float>()};
    }
}
}  // namespace

ZombieAISettings ZombieAISettings::Load() {
    const json& zombies = Resources::Load("Data/zombies");
    const json& world = Resources::Load("Data/worldmap");
    ZombieAISettings s;
    // Kept as a copy because value() returns a temporary, and every ReadLogic call below refers to
    // it.
    const json logics = zombies.value("Logics", json::object());
    for (const json& override : world.value("LogicOverrides", json::array()))
        s.Logics.push_back(ReadLogic(logics, override));
    if (zombies.contains("ZombieDefenceUpgrade"))
        s.DefenceCost =
            JsonReader::WholeOr(zombies.at("ZombieDefenceUpgrade"), "Cost", s.DefenceCost);
    if (zombies.contains("Front")) ReadFront(zombies.at("Front"), s);
    return s;
}
