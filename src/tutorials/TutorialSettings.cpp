/*
 * Turns the shell JSON into a TutorialSettings value: Load reads the asset, the local helpers
 * convert it entry by entry, and Tutorial looks a step up by name.
 */
#include "tutorials/TutorialSettings.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"

namespace {
TutorialSettings::StepTutorial StepFrom(const nlohmann::json& entry) {
    const nlohmann::json& offset = entry.at("MaxOffset");
    return {entry.at("Name").get<std::string>(), entry.at("ShowOnLevel").get<int>(),
            entry.at("Key").get<std::string>(), offset.at(0).get<float>(),
            offset.at(1).get<float>()};
}

AnimationCurve CurveFrom(const nlohmann::json& keys) {
    std::vector<AnimationCurve::Key> out;
    for (const nlohmann::json& key : keys)
        out.push_back({key.at(0).get<float>(), key.at(1).get<float>()});
    return AnimationCurve(std::move(out));
}

TutorialSettings Read(const nlohmann::json& data) {
    TutorialSettings s;
    for (const nlohmann::json& entry : data.at("Tutorials")) s.Tutorials.push_back(StepFrom(entry));
    s.TutorialArrowTimer = data.at("TutorialArrowTimer").get<float>();
    s.TutorialArrowCurve = CurveFrom(data.at("TutorialArrowCurve"));
    s.TapTutorialLevel = data.at("TapTutorialLevel").get<int>();
    return s;
}
}  // namespace

// Names are compared exactly and the first match wins. The reference points into Tutorials, so it
// lasts only while this object lives and that vector is left unchanged.
const TutorialSettings::StepTutorial& TutorialSettings::Tutorial(const std::string& name) const {
    for (const StepTutorial& tutorial : Tutorials)
        if (tutorial.Name == name) return tutorial;
    throw GameError("The shell settings have no tutorial " + name);
}

TutorialSettings TutorialSettings::Load() {
    try {
        return Read(Resources::Load("Data/shell"));
    } catch (const nlohmann::json::exception& e) {
        // at() and get() throw on a missing key or a wrong type; only those JSON exceptions are
        // reworded here, others pass through.
        throw GameError(std::string("The tutorial settings are damaged: ") + e.what());
    }
}
