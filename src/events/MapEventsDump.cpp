/*
 * Registers a section of the state dump that describes the current pop-up, the queue and the nuke.
 * The section is a callback that reads the live objects when it is called, so nothing is cached
 * here. It is added in Start and removed in OnDestroy under the same name.
 */
#include "events/MapEventsDump.h"

#include <nlohmann/json.hpp>

#include "events/NukeSystem.h"
#include "events/NukeTargetBase.h"
#include "events/PopUpsManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneObject.h"

using nlohmann::json;

namespace {
// A missing province is written as JSON null, which a reader can tell apart from an empty name.
// PopUpName does the same for windows.
json ProvinceName(const ProvincePtr& province) {
    return province ? json(province->Name()) : json(nullptr);
}

json PopUpName(const PopUp* popUp) {
    return popUp ? json(popUp->GetObject().Name()) : json(nullptr);
}

json NukeEntry(const NukeSystem& nuke) {
    json targets = json::array();
    for (const Ref<SceneObject>& marker : nuke.Targets())
        if (marker && marker->ActiveInHierarchy())
            if (const auto* target = marker->GetComponent<NukeTargetBase>())
                targets.push_back(ProvinceName(target->TargetProvince));
    return {{"mode", nuke.IsNukeMode()},
            {"targets", std::move(targets)},
            {"selected", ProvinceName(nuke.ActualTarget())},
            {"lastStruck", ProvinceName(nuke.LastStruck())},
            {"useOnce", nuke.UseOnce()}};
}
}  // namespace

void MapEventsDump::Start() {
    const Ref<MapEventsDump> self = this;
    GetEngine().GetStateDump().AddSection(c_section, [self]() -> json {
        if (!self) return nullptr;
        const PopUpsManager* popUps = PopUpsManager::_intstance.Get();
        return {{"popUp", PopUpName(popUps ? popUps->CurrentPopUp() : nullptr)},
                {"waiting", PopUpsManager::PopUpsCount()},
                {"nuke", self->_nuke ? NukeEntry(*self->_nuke) : json(nullptr)}};
    });
}

void MapEventsDump::OnDestroy() {
    GetEngine().GetStateDump().RemoveSection(c_section);
}
