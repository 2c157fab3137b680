// The loot boxes' designer values: the shelf's size, the box kind offered on the map, how often
// it is offered, the free first box and the default handler's pictures.
#pragma once

#include <string>
#include <vector>

struct LootBoxSettings {
    static constexpr const char* c_dataAsset = "Data/lootboxes";

    int ShelfCapacity = 3;
    std::string OfferedBox;
    bool OpenFirstChestForFree = true;
    // The offer comes after every this many won battles.
    int OfferEveryWonBattles = 3;
    std::vector<std::string> CommonRewards, RareRewards, LegendaryRewards;

    static LootBoxSettings Load();
};
