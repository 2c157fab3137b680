/*
 * Registers a callback that builds the zombie section afresh from the live map for each dump. The
 * callback outlives Start, so it checks its component and handler before reading them, and
 * OnDestroy removes the section.
 */
#include "zombies/ZombiesDump.h"

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "worldmap/model/WorldState.h"
#include "zombies/ProvinceCounterSystem.h"
#include "zombies/ZombieAILogic.h"
#include "zombies/ZombieFractionsHandler.h"

using nlohmann::json;

namespace {
json FractionEntry(const ZombieAILogic& logic) {
    const Fraction* fraction = Fraction::ById(logic._zombieFractionID);
    json planned = json::array();
    // A fraction may have no plan at all; it then reports an empty array, just like a plan without
    // targets.
    if (logic.ConquerPlan())
        for (const ConquerTree::Branch& branch : logic.ConquerPlan()->Branches())
            for (const ProvincePtr& target : branch.Targets) planned.push_back(target->Name());
    return {{"id", logic._zombieFractionID},
            {"provinces", fraction ? fraction->Provinces.size() : 0},
            {"planned", std::move(planned)},
            {"panacea", ZombieAILogic::PanaceaActive(logic._zombieFractionID)}};
}

// Entries are keyed by province name, so two defended provinces of the same name would share one
// entry.
json Defended() {
    json defended = json::object();
    if (const Fraction* player = Fraction::ById(WorldState::c_playerFraction))
        for (const ProvincePtr& province : player->Provinces)
            if (province->ZombieDefenceTurns() > 0)
                defended[province->Name()] = province->ZombieDefenceTurns();
    return defended;
}
}  // namespace

void ZombiesDump::Start() {
    const Ref<ZombiesDump> self = this;
    GetEngine().GetStateDump().AddSection(c_section, [self]() -> json {
        // A lost component or handler yields JSON null rather than an object with empty figures.
        if (!self || !self->_handler) return nullptr;
        json fractions = json::array();
        size_t held = 0;
        for (const Ref<ZombieAILogic>& logic : self->_handler->Fractions())
            if (logic) {
                fractions.push_back(FractionEntry(*logic));
                // The count is read back from the entry just added, so the share agrees with the
                // listed figures.
                held += fractions.back().at("provinces").get<size_t>();
            }
        // The cast avoids integer division: 30 held of 120 gives 0.25. A world with no provinces
        // gives 0.
        const int all = ProvinceCounterSystem::AllProvincesCount();
        return {{"spawned", ZombieFractionsHandler::ZombieIsSpawned()},
                {"fractions", std::move(fractions)},
                {"share", all > 0 ? double(held) / all : 0.0},
                {"defended", Defended()}};
    });
}

void ZombiesDump::OnDestroy() {
    GetEngine().GetStateDump().RemoveSection(c_section);
}
