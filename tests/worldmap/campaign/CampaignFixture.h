// A world-map scene with a small hand-made map, rebuilt by its scene builder at every load as the
// game's scene is: the battle's machinery, the campaign controller with its fraction list (the
// player and a few countries in their own colours), the attack targets, the battle area
// generator, the invasion notices and the skins; stepped in simulated time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/EngineFixture.h"
#include "scenes/BattleScene.h"
#include "worldmap/RegionFractionsSystem.h"
#include "worldmap/model/Region.h"
#include "worldmap/procedural/HandMadeMap.h"

class GameNotification;
class IncomeUpgrade;
class RegionLinker;
namespace Tamber::ProceduralLevels {
class ProvinceNeibors;
}

struct RegionPlan {
    std::string name;
    std::vector<Spot> spots;
};

// A link between province `provinceA` of region `regionA` and one of region `regionB`.
struct LinkPlan {
    std::string regionA;
    int provinceA;
    std::string regionB;
    int provinceB;
};

class CampaignFixture : public EngineFixture {
public:
    static constexpr const char* c_sceneName = "CampaignTest";
    static constexpr int c_player = 0;

protected:
    CampaignFixture();
    ~CampaignFixture() override;

    // Marks the country as chosen (or not), loads the scene and runs the campaign start.
    void Open(bool countryChosen = true);
    // Loads the scene again, as the game does after a battle or a capture.
    void Reload();

    RegionFractionsSystem& Campaign() { return *RegionFractionsSystem::Instance; }
    Tamber::ProceduralLevels::ProvinceNeibors& Targets() { return *_targets; }
    GameNotification& Notices() { return *_notices; }
    Region& RegionNamed(const std::string& name);
    const ProvincePtr& ProvinceAt(const std::string& region, size_t index) {
        return RegionNamed(region).Provinces.at(index);
    }
    int VikingId() { return int(Campaign().Fractions.size()) - 1; }
    RegionLinker& Link(size_t index);
    Color CountryColor(int fraction) const;

    // The map of every load: regions of provinces at chosen positions with authored owners; the
    // fraction list is the player, `countries` countries, then the vikings the start appends.
    std::vector<RegionPlan> map;
    std::vector<LinkPlan> links;
    int countries = 3;
    // The money of one conquest.
    float income = 10;
    // More objects of the scene, made with the others at every load.
    std::function<void(Scene&, RegionFractionsSystem&)> addToScene;

private:
    void BuildScene();
    void MakeMap(RegionFractionsSystem& campaign);
    void MakeFractions(RegionFractionsSystem& campaign);
    void MakeLinks(RegionFractionsSystem& campaign,
                   Tamber::ProceduralLevels::ProvinceNeibors& targets);

    Ref<Tamber::ProceduralLevels::ProvinceNeibors> _targets;
    Ref<GameNotification> _notices;
};
