#include "worldmap/RegionFractionsSystem.h"

void RegionFractionsSystem::TakeRegion(Region&, Fraction&) {}
