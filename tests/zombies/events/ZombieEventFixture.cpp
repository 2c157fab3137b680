/*
 * Prepares a small map shared by the player, the zombies and two other fractions, and adds the
 * zombie parts to a scene through a hook. The constructor stores the map and the hook; the zombie
 * objects exist once the hook has run. Tests can then read back the analytics names sent.
 */
#include "ZombieEventFixture.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/Services.h"
#include "worldmap/RegionMapMovement.h"
#include "worldmap/ScaleRegionBallsSystem.h"
#include "worldmap/model/Level.h"
#include "zombies/ZombieAILogic.h"

ZombieEventFixture::ZombieEventFixture() {
    // A level that brings no event of its own.
    Level::SetCurrent(2);
    countries = c_strain;
    map = {{"Home",
            {{{-1, 0}, c_player},
             {{-2, 0}, c_player},
             {{-3, 0}, c_player},
             {{-4, 0}, c_player},
             {{-5, 0}, c_player}}},
           {"Plague", {{{3, 0}, c_zombies}, {{4, 0}, c_zombies}, {{3, 1}, 1}}},
           {"Far", {{{10, 10}, 1}, {{11, 10}, 1}, {{12, 10}, 2}}}};
    // Keeps the earlier hook by value, since calling addToScene from its own replacement would
    // recurse without end.
    auto events = addToScene;
    addToScene = [this, events](Scene& scene, RegionFractionsSystem& campaign) {
        events(scene, campaign);
        SceneObject& object = scene.CreateObject("Zombies");
        auto& handler = object.AddComponent<ZombieFractionsHandler>();
        for (int fraction : ZombieFractionsHandler::ZombieFractions) {
            auto& ai = object.AddComponent<ZombieAILogic>();
            ai._zombieFractionID = fraction;
            // The local copy named events hides the member, hence this->.
            ai._nukeSystem = this->events.nuke;
            handler._zombieAis.push_back(&ai);
        }
        // Comes after the earlier hook and the loop: the ball system is dereferenced unchecked,
        // and the handler already lists its AIs.
        zombies = ZombieEventWindows::Make(
            {scene, *scene.FindObjectOfType<ScaleRegionBallsSystem>(),
             scene.FindObjectOfType<RegionMapMovement>(), this->events, handler});
        if (tune) tune(zombies);
    };
}

void ZombieEventFixture::OpenWithOutbreak() {
    // Set before opening, so the map already starts with the outbreak.
    ZombieFractionsHandler::SetZombieIsSpawned(true);
    Open();
    SettleStart();
}

std::vector<std::string> ZombieEventFixture::Reported() {
    engine.GetServices().analytics->Flush();
    std::vector<std::string> names;
    std::ifstream in(engine.DataDir() / FileAnalytics::DefaultFileName);
    // One JSON object per line; names keep file order and repeats, and a missing file gives an
    // empty list.
    for (std::string line; std::getline(in, line);)
        names.push_back(nlohmann::json::parse(line).at("name"));
    return names;
}
