// An owner of provinces on the world map: the player's country, an AI country, a zombie or the
// viking fraction. Its id is its index in the campaign controller's list. Holds what the battle
// and the skins read so far; the king operations come with the world-map work.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "worldmap/Province.h"

class RegionNode;
class SkinPack;

struct Fraction {
    std::shared_ptr<const SkinPack> Pack;
    bool IsPlayer = false;
    std::vector<ProvincePtr> Provinces;
    ProvincePtr ProvinceWithKing;
    Ref<RegionNode> MainBall;
};
