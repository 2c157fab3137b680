/*
 * Holds the box kinds read from the asset and looks them up by chance or by name. Both lookups
 * give pointers into _boxes, which stay valid only while the library lives and the vector is
 * unchanged.
 */
#include "lootboxes/LootBoxesLib.h"

#include <nlohmann/json.hpp>

#include "platform/assets/Resources.h"
#include "platform/core/GameError.h"
#include "platform/core/Random.h"

const LootBox* LootBoxesLib::GetRandom(Random& random) const {
    if (_boxes.empty()) return nullptr;
    return &_boxes[size_t(random.Range(0, int(_boxes.size())))];
}

bool LootBoxesLib::GetByName(const std::string& name, const LootBox*& box) const {
    // Names are not checked for being unique; with duplicates the earlier entry in the asset wins.
    for (const LootBox& candidate : _boxes)
        if (candidate.Name == name) {
            box = &candidate;
            return true;
        }
    return false;
}

std::shared_ptr<const LootBoxesLib> LootBoxesLib::Load() {
    auto lib = std::make_shared<LootBoxesLib>();
    try {
        for (const nlohmann::json& box : Resources::Load(c_dataAsset).at("Boxes"))
            lib->_boxes.push_back(LootBox::FromAsset(box));
    } catch (const nlohmann::json::exception& e) {
        // One malformed box fails the whole load, so no partial library is returned.
        throw GameError(std::string("The loot box library is damaged: ") + e.what());
    }
    return lib;
}
