// A map object that stands for a whole region and is told its region when the region is
// initialised; the campaign's tappable map objects are such objects.
#pragma once

class Region;

class IRegionObject {
public:
    virtual ~IRegionObject() = default;

    virtual void SetRegion(Region& region) = 0;
};
