// Which of the three modes of the world-map scene is current: a menu over the map, the map
// itself, or a battle for one province. Map input acts only in Region.
#pragma once

#include <cstdint>

enum class GameState : int32_t {
    Menu = 0,
    Region = 1,
    Province = 2,
};
