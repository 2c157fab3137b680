// A world-map scene on the real stores: the authored fraction list in a campaign controller and
// small hand-made regions whose provinces have objects and sprites. Reload() throws the scene
// away and builds the same regions again, as the next start of the game would.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/store/SaveStore.h"
#include "skins/SkinFixture.h"
#include "worldmap/model/Region.h"

class WorldFixture : public SkinFixture {
protected:
    struct RegionPlan {
        std::string name;
        std::vector<int> owners;  // authored owner per province
    };

    WorldFixture() { StartScene(); }

    // Builds the controller and one region per plan; regions are not initialised.
    void StartScene() {
        campaign = &MakeCampaign();
        campaign->Regions.clear();
        for (const RegionPlan& plan : plans) campaign->Regions.push_back(&Build(plan));
    }

    Region& AddRegion(const std::string& name, std::vector<int> owners) {
        plans.push_back({name, std::move(owners)});
        Region& region = Build(plans.back());
        campaign->Regions.push_back(&region);
        return region;
    }

    // A new scene with the same authored regions, as the next start of the game.
    void Reload() {
        scene().Unload();
        StartScene();
    }

    Region& RegionAt(size_t i) { return *campaign->Regions.at(i); }

    // The record as the save file holds it.
    nlohmann::json StoredRecord(const std::string& regionName) {
        nlohmann::json record;
        engine.Saves().LoadJson(regionName + "_REGION_SAVE_DATA", record);
        return record;
    }
    void StoreRecord(const std::string& regionName, const nlohmann::json& record) {
        engine.Saves().SaveJson(regionName + "_REGION_SAVE_DATA", record);
    }

    RegionFractionsSystem* campaign = nullptr;

private:
    Region& Build(const RegionPlan& plan) {
        SceneObject& object = scene().CreateObject(plan.name);
        Region& region = object.AddComponent<Region>();
        for (size_t i = 0; i < plan.owners.size(); ++i) {
            SceneObject& shape = scene().CreateObject(plan.name + " " + std::to_string(i), &object);
            shape.GetTransform().SetPosition({float(i), 0, 0});
            auto province = std::make_shared<Province>();
            province->ProvinceObject = &shape;
            province->ProvinceSprite = &shape.AddComponent<SpriteRenderer>();
            province->Fraction = plan.owners[i];
            region.Provinces.push_back(province);
        }
        return region;
    }

    std::vector<RegionPlan> plans;
};
