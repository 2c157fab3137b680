// A target marker of nuke mode: stands where an attack button stood; a tap selects its province.
#pragma once

#include "worldmap/ProvinceBase.h"

class NukeTargetBase final : public ProvinceBase {};
