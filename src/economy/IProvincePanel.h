// The map's province upgrade panel as the economy reads it for the state dump: whether it shows,
// how many province markers stand on the map and which province is selected. The panel lives with
// the campaign's map objects and implements this, so the economy needs none of them.
#pragma once

#include <cstddef>

#include "worldmap/model/Province.h"

class IProvincePanel {
public:
    virtual ~IProvincePanel() = default;

    virtual bool PanelShown() const = 0;
    virtual size_t MarkerCount() const = 0;
    // Null while no province is selected.
    virtual const ProvincePtr& CurrnetProvince() const = 0;
};
