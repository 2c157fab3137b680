// A small world map for the AI turn: hand-made regions in a real scene, the campaign controller
// with a fraction list of named countries (the player first, the viking fraction last) and the
// AI manager. StartCampaign() leaves the map as the campaign start does: the regions initialised
// from the store, every fraction listing its provinces. Reload() builds the same map again from
// the store, as the next visit of the map does, kings included.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/EngineFixture.h"
#include "platform/core/SceneObject.h"
#include "skins/catalogue/SkinPack.h"
#include "worldmap/AIGlobalMapManager.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/RegionNode.h"
#include "worldmap/model/Level.h"
#include "worldmap/procedural/HandMadeMap.h"

class WorldAiFixture : public EngineFixture {
protected:
    static constexpr int c_player = 0;
    static constexpr int c_countries = 4;  // ids 1 to 4; the vikings are 5

    WorldAiFixture() : WorldAiFixture(CountryNames()) {}
    // The fraction list by name, the player first: fraction i is named fractionNames[i].
    explicit WorldAiFixture(std::vector<std::string> fractionNames)
        : fractionNames(std::move(fractionNames)) {
        MakeController();
    }
    ~WorldAiFixture() override = default;

    // What a fixture built on this one adds to the map beside the controller; a subclass's
    // constructor makes them once, Reload() again before the regions are built.
    virtual void MakeParts() {}

    Region& AddRegion(const std::string& name, const std::vector<Spot>& spots) {
        specs.push_back({name, spots});
        return Build(specs.back());
    }

    // Regions initialised in order; every king on its fraction's first province.
    void StartCampaign() {
        Region::InitAll(controller->Regions);
        for (Fraction& fraction : controller->Fractions)
            if (!fraction.Provinces.empty()) fraction.ProvinceWithKing = fraction.Provinces[0];
    }

    // The next visit: the same authored map, its records replayed, the kings placed from the
    // store.
    void Reload() {
        scene().Unload();
        MakeController();
        MakeParts();
        for (const RegionSpec& spec : specs) Build(spec);
        Region::InitAll(controller->Regions);
        controller->PlaceAll();
    }

    // The manager reads the level counter when it is created.
    AIGlobalMapManager& MakeManager(int level = 0) {
        Level::SetCurrent(level);
        return scene().CreateObject("AI").AddComponent<AIGlobalMapManager>();
    }

    RegionNode& GiveBall(int fraction) {
        RegionNode& ball =
            scene().CreateObject("Ball " + std::to_string(fraction)).AddComponent<RegionNode>();
        Frac(fraction).MainBall = ball;
        ball.GetTransform().SetPosition(Frac(fraction).ProvinceWithKing->Pos());
        return ball;
    }

    Fraction& Frac(int id) { return controller->Fractions.at(size_t(id)); }
    Region& RegionAt(size_t i) { return *controller->Regions.at(i); }
    static int Levels(const Province& p) { return p.PowerLevel() + p.IncomeLevel(); }

    RegionFractionsSystem* controller = nullptr;

private:
    struct RegionSpec {
        std::string name;
        std::vector<Spot> spots;
    };

    static std::vector<std::string> CountryNames() {
        std::vector<std::string> names;
        for (int id = 0; id <= c_countries; ++id) names.push_back("Country " + std::to_string(id));
        names.push_back("Vikings");
        return names;
    }

    // The controller's own start is the campaign's business; here the test drives the map.
    void MakeController() {
        controller = &scene().CreateObject("Regions").AddComponent<RegionFractionsSystem>();
        controller->SetEnabled(false);
        for (size_t id = 0; id < fractionNames.size(); ++id) {
            Fraction fraction;
            fraction.IsPlayer = int(id) == c_player;
            auto pack = std::make_shared<SkinPack>();
            pack->Name = fractionNames[id];
            fraction.Pack = pack;
            controller->Fractions.push_back(fraction);
        }
    }

    Region& Build(const RegionSpec& spec) {
        Region& region = HandMadeMap(scene()).AddRegion(spec.name, spec.spots);
        controller->Regions.push_back(region);
        return region;
    }

    std::vector<std::string> fractionNames;
    std::vector<RegionSpec> specs;
};
