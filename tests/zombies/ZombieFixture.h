// The world-AI map with the zombies in it: the full fraction list (the player, the countries, the
// two zombie fractions at 67 and 68, the vikings last), the AI manager, and the zombies' part as
// the map scene builds it (the directory, one AI per zombie fraction in the turn's overrides, the
// threat arrows and the fortifications), made again on every reload. Visit() starts a visit of
// the map as the campaign start does.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "../worldmap/ai/WorldAiFixture.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/FileAnalytics.h"
#include "platform/services/Services.h"
#include "worldmap/model/SaveProvinceSystem.h"
#include "worldmap/procedural/ProvinceNeibors.h"
#include "zombies/AggressionArrow.h"
#include "zombies/FortificationDrawer.h"
#include "zombies/ZombieAILogic.h"
#include "zombies/ZombieAgressionDisplaySystem.h"
#include "zombies/ZombieFractionsHandler.h"

class ZombieFixture : public WorldAiFixture {
protected:
    static constexpr int c_horde = 67;
    static constexpr int c_plague = 68;
    static constexpr int c_vikings = 69;
    // An AI country.
    static constexpr int c_country = 5;

    ZombieFixture() : WorldAiFixture(FractionNames()) { MakeParts(); }

    // The map's start: the zombies plan (their map-start listeners run).
    void Visit() {
        for (const Ref<ZombieAILogic>& logic : handler->_zombieAis) logic->CalculatePlans();
    }

    // The AI turn after the battle, written as the game writes it.
    void WorldTurn() {
        ai->BotTurn();
        ai->SaveFractionsToDisk(controller->Fractions);
        SaveProvinceSystem::Save();
    }

    ZombieAILogic& Logic(int fraction) {
        for (const Ref<ZombieAILogic>& logic : handler->_zombieAis)
            if (logic->_zombieFractionID == fraction) return *logic;
        throw std::runtime_error("no zombie logic");
    }

    // The analytics events of that name sent so far.
    int Reported(const std::string& name) {
        engine.GetServices().analytics->Flush();
        std::ifstream in(engine.DataDir() / FileAnalytics::DefaultFileName);
        int count = 0;
        for (std::string line; std::getline(in, line);)
            count += nlohmann::json::parse(line).at("name") == name;
        return count;
    }

    // The marker objects of that name on the map.
    int MarkersNamed(const std::string& name) {
        int count = 0;
        for (const Ref<SceneObject>& marker : targets->Markers)
            count += marker && marker->Name() == name;
        return count;
    }

    AIGlobalMapManager* ai = nullptr;
    ZombieFractionsHandler* handler = nullptr;
    ZombieAgressionDisplaySystem* display = nullptr;
    FortificationDrawer* forts = nullptr;
    Tamber::ProceduralLevels::ProvinceNeibors* targets = nullptr;

private:
    static std::vector<std::string> FractionNames() {
        std::vector<std::string> names;
        for (int id = 0; id <= c_vikings; ++id)
            names.push_back(id == c_horde     ? "Zombie Horde"
                            : id == c_plague  ? "Zombie Plague"
                            : id == c_vikings ? "Vikings"
                                              : "Country " + std::to_string(id));
        return names;
    }

    void MakeParts() override {
        ai = &scene().CreateObject("AI").AddComponent<AIGlobalMapManager>();
        targets = &scene()
                       .CreateObject("Targets")
                       .AddComponent<Tamber::ProceduralLevels::ProvinceNeibors>();
        MakeZombies();
    }

    void MakeZombies() {
        SceneObject& object = scene().CreateObject("Zombies");
        handler = &object.AddComponent<ZombieFractionsHandler>();
        display = &object.AddComponent<ZombieAgressionDisplaySystem>();
        display->_provinceNeibors = targets;
        display->_arrow = [](Scene& s, SceneObject* parent) -> SceneObject& {
            SceneObject& root = s.CreateObject("Arrow", parent);
            root.AddComponent<AggressionArrow>()._lineRenderer = &root.AddComponent<LineRenderer>();
            return root;
        };
        forts = &object.AddComponent<FortificationDrawer>();
        forts->_provinceNeibors = targets;
        forts->_fortificationMarker = [](Scene& s, SceneObject* parent) -> SceneObject& {
            return s.CreateObject("Fort", parent);
        };
        for (int fraction : ZombieFractionsHandler::ZombieFractions) {
            auto& logic = object.AddComponent<ZombieAILogic>();
            logic._zombieFractionID = fraction;
            logic._agressionDisplay = display;
            logic._fortificationDrawer = forts;
            handler->_zombieAis.push_back(&logic);
            ai->_logicOverrideArray.push_back({fraction, &logic});
        }
    }
};
