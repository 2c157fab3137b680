// The king's ball of a fraction on the world map. A stand-in that the battle can hide; its
// painting and animations come with the world-map objects.
#pragma once

#include "platform/core/Component.h"

class RegionNode final : public Component {};
