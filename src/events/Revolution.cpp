/*
 * Resolves the stored region, index and fraction id on each call, so nothing is cached; in a
 * region of three provinces, index 3 gives null.
 */
#include "events/Revolution.h"

#include "worldmap/model/Fraction.h"
#include "worldmap/model/Region.h"

ProvincePtr Revolution::GetProvince() const {
    if (!PlaceRegion || PlaceProvince < 0 || size_t(PlaceProvince) >= PlaceRegion->Provinces.size())
        return nullptr;
    return PlaceRegion->Provinces[size_t(PlaceProvince)];
}

Fraction* Revolution::GetFraction() const {
    return Fraction::ById(ToFraction);
}
