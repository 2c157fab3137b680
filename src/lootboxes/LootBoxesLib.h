// The library of loot box kinds: resolves the names of shelved boxes and draws a random kind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "lootboxes/LootBox.h"

class Random;

class LootBoxesLib {
public:
    static constexpr const char* c_dataAsset = "Data/lootboxes";

    std::vector<LootBox> _boxes;

    // A kind drawn uniformly; null for an empty library.
    const LootBox* GetRandom(Random& random) const;
    // The first kind of that name; false and `box` untouched when there is none.
    bool GetByName(const std::string& name, const LootBox*& box) const;

    // The designers' library.
    static std::shared_ptr<const LootBoxesLib> Load();
};
